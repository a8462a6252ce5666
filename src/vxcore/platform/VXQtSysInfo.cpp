#include <vxcore/platform/VXQtSysInfo.h>

#include <QGuiApplication>
#include <QScreen>

#include <atomic>

namespace VXQtSysInfo {
namespace {

#ifdef Q_OS_MACOS
constinit std::atomic<Platform> sPlatform = Platform::Mac;
#else
constinit std::atomic<Platform> sPlatform = Platform::Windows;
#endif

// 125% of the usual 96.
constexpr qreal kLargeFontDpi = 120;

} // namespace

bool isWinPlatform()
{
    return sPlatform == Platform::Windows;
}

bool isMacPlatform()
{
    return sPlatform == Platform::Mac;
}

bool highSierraOrGreater()
{
    return isMacPlatform();
}

bool isDebugBuild()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

bool isReleaseBuild()
{
    return !isDebugBuild();
}

bool windowOpacitySupported()
{
    // X11 has it only under a compositor, and Qt's public interface does not tell whether one runs.
    const QString platform = QGuiApplication::platformName();
    return platform == u"windows" || platform == u"cocoa";
}

bool systemUsingLargeFonts()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->logicalDotsPerInch() >= kLargeFontDpi;
}

PlatformOverride::PlatformOverride(Platform inPlatform)
    : mPrevious(sPlatform.exchange(inPlatform))
{
}

PlatformOverride::~PlatformOverride()
{
    sPlatform = mPrevious;
}

} // namespace VXQtSysInfo
