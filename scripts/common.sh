# Shared by the commands in this folder. VX_PRESET chooses the CMake preset: release (the default), debug or asan.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${VX_PRESET:-release}
bin=$root/build/$preset/bin

# Sets up, configures and builds the given target.
build() {
    "$root/scripts/setup"
    if [[ ! -f $root/build/$preset/build.ninja ]]; then
        cmake -S "$root" --preset "$preset" --log-level=WARNING ${CI:+-DVX_WARNINGS_AS_ERRORS=ON}
    fi
    cmake --build "$root/build/$preset" --target "$1"
}
