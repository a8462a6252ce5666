#pragma once

#include <vxcore/VXCoreExport.h>

#include <atomic>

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

/// Gives one of the answers above a value for as long as it lives, and then the one it had before. Each override below
/// is one of these, so that what depends on an answer can be tried either way anywhere.
template <typename Value>
class ScopedAnswer
{
public:
    ScopedAnswer(const ScopedAnswer&) = delete;
    ScopedAnswer& operator=(const ScopedAnswer&) = delete;

protected:
    ScopedAnswer(std::atomic<Value>& ioAnswer, Value inValue)
        : mAnswer(ioAnswer)
        , mPrevious(ioAnswer.exchange(inValue))
    {
    }
    ~ScopedAnswer() { mAnswer = mPrevious; }

private:
    std::atomic<Value>& mAnswer;
    Value mPrevious;
};

/// Makes the library follow a platform's conventions for as long as it lives.
class VXCORE_EXPORT PlatformOverride : private ScopedAnswer<Platform>
{
public:
    explicit PlatformOverride(Platform inPlatform);
};

/// Makes the library answer as a build of the other kind for as long as it lives.
class VXCORE_EXPORT BuildOverride : private ScopedAnswer<Build>
{
public:
    explicit BuildOverride(Build inBuild);
};

/// Makes windowOpacitySupported() answer as told for as long as it lives.
class VXCORE_EXPORT WindowOpacityOverride : private ScopedAnswer<int>
{
public:
    explicit WindowOpacityOverride(bool inSupported);
};

/// Makes windowMasksSupported() answer as told for as long as it lives.
class VXCORE_EXPORT WindowMaskOverride : private ScopedAnswer<int>
{
public:
    explicit WindowMaskOverride(bool inSupported);
};

} // namespace VXQtSysInfo
