# Language level, output folders, and the tools that make rebuilds fast where they are installed.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib")
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

find_program(VX_CCACHE ccache)
if(VX_CCACHE AND UNIX AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # Without these two settings ccache refuses every file that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        "${VX_CCACHE}")
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold VX_HAS_MOLD)
if(VX_HAS_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
if(NOT APPLE AND NOT WIN32)
    check_linker_flag(CXX -Wl,-Bsymbolic-functions VX_HAS_SYMBOLIC_FUNCTIONS)
endif()
