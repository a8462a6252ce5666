#include <vxcore/platform/VXQtSysInfo.h>

#include <QGuiApplication>
#include <QScreen>

#include <atomic>

#if QT_CONFIG(xcb) && __has_include(<xcb/xcb.h>)
#include <QLibrary>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>
#define VX_ASK_X11_FOR_A_COMPOSITOR
#endif

namespace VXQtSysInfo {
namespace {

#ifdef Q_OS_MACOS
constinit std::atomic<Platform> sPlatform = Platform::Mac;
#else
constinit std::atomic<Platform> sPlatform = Platform::Windows;
#endif

#ifdef NDEBUG
constinit std::atomic<Build> sBuild = Build::Release;
#else
constinit std::atomic<Build> sBuild = Build::Debug;
#endif

/// What WindowOpacityOverride makes windowOpacitySupported() answer: 0 or 1, or -1 to ask the system.
constinit std::atomic<int> sOpacityOverride = -1;
/// What WindowMaskOverride makes windowMasksSupported() answer, in the same way.
constinit std::atomic<int> sMaskOverride = -1;

// 125% of the usual 96.
constexpr qreal kLargeFontDpi = 120;

#ifdef VX_ASK_X11_FOR_A_COMPOSITOR
/// The few calls into libxcb that the question takes. They are looked up when first needed rather than linked, so that
/// the library does not depend on X11: where Qt runs on X11, libxcb is loaded already.
struct XcbCalls
{
    decltype(&xcb_intern_atom) internAtom;
    decltype(&xcb_intern_atom_reply) internAtomReply;
    decltype(&xcb_get_selection_owner) getSelectionOwner;
    decltype(&xcb_get_selection_owner_reply) getSelectionOwnerReply;
};

const std::optional<XcbCalls>& xcbCalls()
{
    static const std::optional<XcbCalls> sCalls = []() -> std::optional<XcbCalls> {
        QLibrary library("xcb", 1);
        const XcbCalls calls{
            reinterpret_cast<decltype(&xcb_intern_atom)>(library.resolve("xcb_intern_atom")),
            reinterpret_cast<decltype(&xcb_intern_atom_reply)>(library.resolve("xcb_intern_atom_reply")),
            reinterpret_cast<decltype(&xcb_get_selection_owner)>(library.resolve("xcb_get_selection_owner")),
            reinterpret_cast<decltype(&xcb_get_selection_owner_reply)>(
                library.resolve("xcb_get_selection_owner_reply")),
        };
        if (!calls.internAtom || !calls.internAtomReply || !calls.getSelectionOwner || !calls.getSelectionOwnerReply)
            return std::nullopt;
        return calls;
    }();
    return sCalls;
}

/// The X screen that DISPLAY names, as in ":0.1"; the first when it names none.
int defaultX11Screen()
{
    const QString display = qEnvironmentVariable("DISPLAY");
    const qsizetype dot = display.lastIndexOf(u'.');
    bool isNumber = false;
    const int screen = dot > display.lastIndexOf(u':') ? display.sliced(dot + 1).toInt(&isNumber) : 0;
    return isNumber ? screen : 0;
}

/// X11 shows translucent windows only while a compositing manager holds the screen's _NET_WM_CM selection; without
/// one, what should be transparent comes out black.
bool x11CompositorRuns()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    const std::optional<XcbCalls>& xcb = xcbCalls();
    if (!connection || !xcb)
        return false;

    const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(defaultX11Screen());
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb->internAtomReply(connection, xcb->internAtom(connection, 0, uint16_t(selection.size()), selection.data()),
                             nullptr),
        &std::free);
    if (!atom)
        return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb->getSelectionOwnerReply(connection, xcb->getSelectionOwner(connection, atom->atom), nullptr), &std::free);
    return owner && owner->owner != XCB_NONE;
}
#endif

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
    return sBuild == Build::Debug;
}

bool isReleaseBuild()
{
    return sBuild == Build::Release;
}

bool windowOpacitySupported()
{
    if (const int forced = sOpacityOverride; forced >= 0)
        return forced == 1;
    const QString platform = QGuiApplication::platformName();
#ifdef VX_ASK_X11_FOR_A_COMPOSITOR
    if (platform == u"xcb")
        return x11CompositorRuns();
#endif
    return platform == u"windows" || platform == u"cocoa";
}

bool windowMasksSupported()
{
    if (const int forced = sMaskOverride; forced >= 0)
        return forced == 1;
    const QString platform = QGuiApplication::platformName();
    return platform == u"xcb" || platform == u"windows" || platform == u"cocoa" || platform.startsWith(u"wayland");
}

bool systemUsingLargeFonts()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->logicalDotsPerInch() >= kLargeFontDpi;
}

PlatformOverride::PlatformOverride(Platform inPlatform)
    : ScopedAnswer(sPlatform, inPlatform)
{
}

BuildOverride::BuildOverride(Build inBuild)
    : ScopedAnswer(sBuild, inBuild)
{
}

WindowOpacityOverride::WindowOpacityOverride(bool inSupported)
    : ScopedAnswer(sOpacityOverride, inSupported ? 1 : 0)
{
}

WindowMaskOverride::WindowMaskOverride(bool inSupported)
    : ScopedAnswer(sMaskOverride, inSupported ? 1 : 0)
{
}

} // namespace VXQtSysInfo
