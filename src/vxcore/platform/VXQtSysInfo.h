#pragma once

#include <vxcore/VXCoreExport.h>

/// What the widgets need to know about the system that they run on.
namespace VXQtSysInfo {

/// The two sets of conventions that the widgets follow. Every system but macOS gets those of Windows.
enum class Platform { Windows, Mac };
/// The two kinds of build that the library tells apart: a release build keeps its developer aids quiet.
enum class Build { Debug, Release };

VXCORE_EXPORT bool isWinPlatform();
VXCORE_EXPORT bool isMacPlatform();
/// True on every macOS that Qt 6 runs on.
VXCORE_EXPORT bool highSierraOrGreater();

/// Follow the library's own build, unless a BuildOverride lives.
VXCORE_EXPORT bool isDebugBuild();
VXCORE_EXPORT bool isReleaseBuild();

/// Whether top-level windows can be translucent.
VXCORE_EXPORT bool windowOpacitySupported();
/// Whether the system cuts a top-level window to the mask that it is given. Elsewhere a mask only makes Qt warn.
VXCORE_EXPORT bool windowMasksSupported();
/// Whether the user has enlarged text beyond the screen's pixel ratio.
VXCORE_EXPORT bool systemUsingLargeFonts();

/// Makes the library follow a platform's conventions for as long as it lives, so that both can be tried anywhere.
class VXCORE_EXPORT PlatformOverride
{
public:
    explicit PlatformOverride(Platform inPlatform);
    ~PlatformOverride();

    PlatformOverride(const PlatformOverride&) = delete;
    PlatformOverride& operator=(const PlatformOverride&) = delete;

private:
    Platform mPrevious;
};

/// Makes the library answer as a build of the other kind for as long as it lives, so that what depends on the kind
/// can be tried in either.
class VXCORE_EXPORT BuildOverride
{
public:
    explicit BuildOverride(Build inBuild);
    ~BuildOverride();

    BuildOverride(const BuildOverride&) = delete;
    BuildOverride& operator=(const BuildOverride&) = delete;

private:
    Build mPrevious;
};

/// Makes windowOpacitySupported() answer as told for as long as it lives, so that both looks can be tried anywhere.
class VXCORE_EXPORT WindowOpacityOverride
{
public:
    explicit WindowOpacityOverride(bool inSupported);
    ~WindowOpacityOverride();

    WindowOpacityOverride(const WindowOpacityOverride&) = delete;
    WindowOpacityOverride& operator=(const WindowOpacityOverride&) = delete;

private:
    int mPrevious;
};

/// Makes windowMasksSupported() answer as told for as long as it lives, so that both looks can be tried anywhere.
class VXCORE_EXPORT WindowMaskOverride
{
public:
    explicit WindowMaskOverride(bool inSupported);
    ~WindowMaskOverride();

    WindowMaskOverride(const WindowMaskOverride&) = delete;
    WindowMaskOverride& operator=(const WindowMaskOverride&) = delete;

private:
    int mPrevious;
};

} // namespace VXQtSysInfo
