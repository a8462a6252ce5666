/*
 * Turns events seen by an event filter into trace lines. The constructor copies the static name
 * tables below into the filter's maps; callers then fill the watch lists. For an event,
 * eventFilter() asks isPrinted() first and only then has describe() build the line, which passes
 * one string through the append methods, each adding its part at the end. The order of those calls
 * is therefore the order of the output. The event's type decides which append method runs, and
 * that method casts the event to the matching class without a further check.
 */
#include <vxwidgets/devtools/VXDebugEventFilter.h>

#include <vxcore/platform/VXQtSysInfo.h>

#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPointingDevice>
#include <QResizeEvent>
#include <QTabletEvent>
#include <QTime>
#include <QWheelEvent>
#include <QWindowStateChangeEvent>

#include <array>
#include <utility>

namespace {

/// Qt's own names for the event types below 1000, with the alias names where Qt has two, so that a line reads like
/// the code that sends the event.
constexpr std::pair<int, const char*> kEventTypeNames[] = {
    {0, "None"},
    {1, "Timer"},
    {2, "MouseButtonPress"},
    {3, "MouseButtonRelease"},
    {4, "MouseButtonDblClick"},
    {5, "MouseMove"},
    {6, "KeyPress"},
    {7, "KeyRelease"},
    {8, "FocusIn"},
    {9, "FocusOut"},
    {10, "Enter"},
    {11, "Leave"},
    {12, "Paint"},
    {13, "Move"},
    {14, "Resize"},
    {15, "Create"},
    {16, "Destroy"},
    {17, "Show"},
    {18, "Hide"},
    {19, "Close"},
    {20, "Quit"},
    {21, "ParentChange"},
    {22, "ThreadChange"},
    {23, "FocusAboutToChange"},
    {24, "WindowActivate"},
    {25, "WindowDeactivate"},
    {26, "ShowToParent"},
    {27, "HideToParent"},
    {31, "Wheel"},
    {33, "WindowTitleChange"},
    {34, "WindowIconChange"},
    {35, "ApplicationWindowIconChange"},
    {36, "ApplicationFontChange"},
    {37, "ApplicationLayoutDirectionChange"},
    {38, "ApplicationPaletteChange"},
    {39, "PaletteChange"},
    {40, "Clipboard"},
    {42, "Speech"},
    {43, "MetaCall"},
    {50, "SockAct"},
    {51, "ShortcutOverride"},
    {52, "DeferredDelete"},
    {60, "DragEnter"},
    {61, "DragMove"},
    {62, "DragLeave"},
    {63, "Drop"},
    {64, "DragResponse"},
    {68, "ChildAdded"},
    {69, "ChildPolished"},
    {71, "ChildRemoved"},
    {73, "ShowWindowRequest"},
    {74, "PolishRequest"},
    {75, "Polish"},
    {76, "LayoutRequest"},
    {77, "UpdateRequest"},
    {78, "UpdateLater"},
    {79, "EmbeddingControl"},
    {80, "ActivateControl"},
    {81, "DeactivateControl"},
    {82, "ContextMenu"},
    {83, "InputMethod"},
    {87, "TabletMove"},
    {88, "LocaleChange"},
    {89, "LanguageChange"},
    {90, "LayoutDirectionChange"},
    {91, "Style"},
    {92, "TabletPress"},
    {93, "TabletRelease"},
    {94, "OkRequest"},
    {95, "HelpRequest"},
    {96, "IconDrag"},
    {97, "FontChange"},
    {98, "EnabledChange"},
    {99, "ActivationChange"},
    {100, "StyleChange"},
    {101, "IconTextChange"},
    {102, "ModifiedChange"},
    {103, "WindowBlocked"},
    {104, "WindowUnblocked"},
    {105, "WindowStateChange"},
    {109, "MouseTrackingChange"},
    {110, "ToolTip"},
    {111, "WhatsThis"},
    {112, "StatusTip"},
    {113, "ActionChanged"},
    {114, "ActionAdded"},
    {115, "ActionRemoved"},
    {116, "FileOpen"},
    {117, "Shortcut"},
    {118, "WhatsThisClicked"},
    {120, "ToolBarChange"},
    {121, "ApplicationActivated"},
    {122, "ApplicationDeactivated"},
    {123, "QueryWhatsThis"},
    {124, "EnterWhatsThisMode"},
    {125, "LeaveWhatsThisMode"},
    {126, "ZOrderChange"},
    {127, "HoverEnter"},
    {128, "HoverLeave"},
    {129, "HoverMove"},
    {131, "ParentAboutToChange"},
    {132, "WinEventAct"},
    {152, "AcceptDropsChange"},
    {154, "ZeroTimerEvent"},
    {155, "GraphicsSceneMouseMove"},
    {156, "GraphicsSceneMousePress"},
    {157, "GraphicsSceneMouseRelease"},
    {158, "GraphicsSceneMouseDoubleClick"},
    {159, "GraphicsSceneContextMenu"},
    {160, "GraphicsSceneHoverEnter"},
    {161, "GraphicsSceneHoverMove"},
    {162, "GraphicsSceneHoverLeave"},
    {163, "GraphicsSceneHelp"},
    {164, "GraphicsSceneDragEnter"},
    {165, "GraphicsSceneDragMove"},
    {166, "GraphicsSceneDragLeave"},
    {167, "GraphicsSceneDrop"},
    {168, "GraphicsSceneWheel"},
    {169, "KeyboardLayoutChange"},
    {170, "DynamicPropertyChange"},
    {171, "TabletEnterProximity"},
    {172, "TabletLeaveProximity"},
    {173, "NonClientAreaMouseMove"},
    {174, "NonClientAreaMouseButtonPress"},
    {175, "NonClientAreaMouseButtonRelease"},
    {176, "NonClientAreaMouseButtonDblClick"},
    {177, "MacSizeChange"},
    {178, "ContentsRectChange"},
    {179, "MacGLWindowChange"},
    {180, "FutureCallOut"},
    {181, "None"},
    {182, "None"},
    {183, "CursorChange"},
    {184, "ToolTipChange"},
    {185, "NetworkReplyUpdated"},
    {186, "GrabMouse"},
    {187, "UngrabMouse"},
    {188, "GrabKeyboard"},
    {189, "UngrabKeyboard"},
    {192, "StateMachineSignal"},
    {193, "StateMachineWrapped"},
    {194, "TouchBegin"},
    {195, "TouchUpdate"},
    {196, "TouchEnd"},
    {197, "NativeGesture"},
    {198, "Gesture"},
    {199, "RequestSoftwareInputPanel"},
    {200, "CloseSoftwareInputPanel"},
    {202, "GestureOverride"},
    {203, "WinIdChange"},
    {204, "ScrollPrepare"},
    {205, "Scroll"},
    {206, "Expose"},
    {207, "InputMethodQuery"},
    {208, "OrientationChange"},
    {209, "TouchCancel"},
    {210, "ThemeChange"},
    {211, "SockClose"},
    {212, "PlatformPanel"},
    {213, "StyleAnimationUpdate"},
    {214, "ApplicationStateChange"},
    {215, "WindowChangeInternal"},
};

// WindowActive has no entry of its own: appendEventInfo() masks that flag out before the lookup
// and reports it separately.
constexpr std::pair<int, const char*> kWindowStateNames[] = {
    {Qt::WindowNoState, "WindowNoState"},
    {Qt::WindowMinimized, "WindowMinimized"},
    {Qt::WindowMaximized, "WindowMaximized"},
    {Qt::WindowFullScreen, "WindowFullScreen"},
};

// The mouse has no entry: a tablet event never comes from one.
constexpr std::pair<int, const char*> kDeviceTypeNames[] = {
    {int(QInputDevice::DeviceType::Unknown), "Uknown"},    {int(QInputDevice::DeviceType::TouchScreen), "TouchScreen"},
    {int(QInputDevice::DeviceType::TouchPad), "TouchPad"}, {int(QInputDevice::DeviceType::Puck), "Puck"},
    {int(QInputDevice::DeviceType::Stylus), "Stylus"},     {int(QInputDevice::DeviceType::Airbrush), "Airbrush"},
    {int(QInputDevice::DeviceType::Keyboard), "Keyboard"},
};

// Apart from Unknown, which is 0, the values are single bits, such as 4 for Pen and 8 for Eraser,
// so names are looked up by value and not by position.
constexpr std::pair<int, const char*> kPointerTypeNames[] = {
    {int(QPointingDevice::PointerType::Unknown), "Unknown"}, {int(QPointingDevice::PointerType::Generic), "Generic"},
    {int(QPointingDevice::PointerType::Finger), "Finger"},   {int(QPointingDevice::PointerType::Pen), "Pen"},
    {int(QPointingDevice::PointerType::Eraser), "Eraser"},   {int(QPointingDevice::PointerType::Cursor), "Cursor"},
};

// Indexed by the numeric value of Qt::ScrollPhase, which runs from 0 to 4, so the order must stay
// that of the enum: phase 2 reads ScrollUpdate.
constexpr std::array kScrollPhaseNames = {"NoScrollPhase", "ScrollBegin", "ScrollUpdate", "ScrollEnd",
                                          "ScrollMomentum"};

// Takes the array by reference so that its length is deduced and a table can grow without a count
// to maintain.
template <std::size_t N>
void fill(QMap<int, QString>& outTable, const std::pair<int, const char*> (&inEntries)[N])
{
    for (const auto& [value, name] : inEntries)
        outTable.insert(value, QString::fromLatin1(name));
}

QString boolText(bool inValue)
{
    return inValue ? QStringLiteral("true") : QStringLiteral("false");
}

QString pointText(const QPoint& inPoint, QLatin1StringView inLabel)
{
    return QStringLiteral("%1: [x: %2, y: %3]").arg(inLabel).arg(inPoint.x()).arg(inPoint.y());
}

QString sizeText(const QSize& inSize, QLatin1StringView inLabel)
{
    return QStringLiteral("%1: [w: %2, h: %3]").arg(inLabel).arg(inSize.width()).arg(inSize.height());
}

/// The position parts of mouse and drop lines, in whole pixels.
QString integerPositions(const QPointF& inPosition, const QPointF& inGlobalPosition)
{
    // toPoint() rounds to the nearest pixel instead of cutting off, so 10.6 becomes 11 and 10.4
    // becomes 10.
    const QPoint position = inPosition.toPoint();
    const QPoint global = inGlobalPosition.toPoint();
    return QStringLiteral(", pos: [%1, %2], global pos: [%3, %4]")
        .arg(position.x())
        .arg(position.y())
        .arg(global.x())
        .arg(global.y());
}

/// The position parts of tablet and wheel lines, which keep their fractions.
QString realPositions(const QPointF& inPosition, const QPointF& inGlobalPosition)
{
    return QStringLiteral(", pos: [%1, %2], global pos: [%3, %4]")
        .arg(inPosition.x())
        .arg(inPosition.y())
        .arg(inGlobalPosition.x())
        .arg(inGlobalPosition.y());
}

} // namespace

// Delegates, so that init() runs once whichever constructor is used, and chooses the looser rule:
// one matching watch entry is enough.
VXDebugEventFilter::VXDebugEventFilter(QObject* parent)
    : VXDebugEventFilter(false, parent)
{
}

VXDebugEventFilter::VXDebugEventFilter(bool requireEventAndName, QObject* parent)
    : QObject(parent)
    , mRequireEventAndName(requireEventAndName)
{
    init();
}

VXDebugEventFilter::~VXDebugEventFilter()
{
    mEventTypeNames.clear();
    mWatchedEvents.clear();
    mWatchedObjectNames.clear();
    mWatchedClassNames.clear();
    mWindowStateNames.clear();
    mDeviceTypeNames.clear();
    mPointerTypeNames.clear();
}

void VXDebugEventFilter::addEvent(QEvent::Type type)
{
    // The maps of watched things serve as sets: the checks ask contains(), so the stored true is
    // never read.
    mWatchedEvents.insert(type, true);
}

void VXDebugEventFilter::addClassName(const QString& name)
{
    mWatchedClassNames.insert(name, true);
}

void VXDebugEventFilter::addObjectName(const QString& name)
{
    mWatchedObjectNames.insert(name, true);
}

bool VXDebugEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Asked anew for each event, so that a change of the answer takes effect at the next one.
    // Leaving here first also spares a release build the lookups of names.
    if (VXQtSysInfo::isReleaseBuild())
        return QObject::eventFilter(watched, event);

    const QString objectName = watched ? watched->objectName() : QString();
    const QString className =
        watched && watched->metaObject() ? QString::fromLatin1(watched->metaObject()->className()) : QString();
    // The fixed "%s" format keeps a percent sign in an object's name from being read as a
    // conversion. The temporary byte array lives until the end of the statement, so the pointer
    // from constData() stays valid during the call.
    if (isPrinted(event->type(), objectName, className))
        qDebug("%s", describe(watched, event).toLocal8Bit().constData());
    // QObject's own version returns false, which lets the event go on to its receiver whether or
    // not it was printed.
    return QObject::eventFilter(watched, event);
}

void VXDebugEventFilter::init()
{
    initEventTypeMap();
    fill(mWindowStateNames, kWindowStateNames);
    fill(mDeviceTypeNames, kDeviceTypeNames);
    fill(mPointerTypeNames, kPointerTypeNames);
}

void VXDebugEventFilter::initEventTypeMap()
{
    fill(mEventTypeNames, kEventTypeNames);
}

bool VXDebugEventFilter::isWatchingEvent(QEvent::Type inType) const
{
    return mWatchedEvents.contains(inType);
}

bool VXDebugEventFilter::isWatchingClassName(const QString& inName) const
{
    return mWatchedClassNames.contains(inName);
}

bool VXDebugEventFilter::isWatchingObjectName(const QString& inName) const
{
    return mWatchedObjectNames.contains(inName);
}

bool VXDebugEventFilter::isWatchingEverything() const
{
    return mWatchedEvents.isEmpty() && mWatchedObjectNames.isEmpty() && mWatchedClassNames.isEmpty();
}

// Suppose MouseButtonPress and the object name mOkButton are watched. A MouseMove on that button
// is printed in the looser mode, since the name alone matches, but not with mRequireEventAndName,
// since its type is not watched.
bool VXDebugEventFilter::isPrinted(QEvent::Type inType, const QString& inObjectName, const QString& inClassName) const
{
    // Must come first: with empty lists both tests below would fail and nothing would be printed.
    if (isWatchingEverything())
        return true;
    const bool nameWatched = isWatchingObjectName(inObjectName) || isWatchingClassName(inClassName);
    // In this mode a filter with entries only for event types, or only for names, prints nothing,
    // because the other half cannot match.
    if (mRequireEventAndName)
        return isWatchingEvent(inType) && nameWatched;
    return isWatchingEvent(inType) || nameWatched;
}

bool VXDebugEventFilter::isMouseEvent(QEvent::Type inType)
{
    // Relies on Qt's numbering: press, release, double click and move are 2 to 5 without a gap.
    // The non-client-area mouse events, 173 to 176, lie outside and get no position.
    return inType >= QEvent::MouseButtonPress && inType <= QEvent::MouseMove;
}

bool VXDebugEventFilter::isTabletEvent(QEvent::Type inType)
{
    // Compared one by one because the numbers are 87, 92 and 93, and a range would take in
    // unrelated types such as LocaleChange, 88. The proximity events are not included, so their
    // lines carry no tablet details.
    return inType == QEvent::TabletMove || inType == QEvent::TabletPress || inType == QEvent::TabletRelease;
}

bool VXDebugEventFilter::isDragDropEvent(QEvent::Type inType)
{
    // The range 60 to 64 also holds DragLeave and DragResponse, which are not QDropEvents;
    // appendDragDropEventsInfo() sorts them out before its cast.
    return inType >= QEvent::DragEnter && inType <= QEvent::DragResponse;
}

bool VXDebugEventFilter::isWheelEvent(QEvent::Type inType)
{
    return inType == QEvent::Wheel;
}

// A press on a named button comes out as "[14:03:07:120] mOkButton - QPushButton:
// MouseButtonPress, pos: [12, 8], global pos: [412, 308]".
QString VXDebugEventFilter::describe(QObject* inWatched, QEvent* inEvent) const
{
    QString line = QStringLiteral("[%1] ").arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss:zzz")));
    if (inWatched) {
        // An object without a name is told apart by its address, padded with zeros to 16 hex
        // digits: 7ffe12a0 becomes 0x000000007FFE12A0. Only the digits are put in upper case, not
        // the prefix.
        line +=
            inWatched->objectName().isEmpty()
                ? QStringLiteral("0x%1").arg(QString::number(quintptr(inWatched), 16).toUpper(), 16, QLatin1Char('0'))
                : inWatched->objectName();
        if (inWatched->metaObject())
            line += QStringLiteral(" - %1").arg(QLatin1StringView(inWatched->metaObject()->className()));
    }
    appendEventInfo(inEvent, line);

    const QEvent::Type type = inEvent->type();
    // The four tests exclude one another, so at most one set of details is added. Types that match
    // none, custom ones included, go without.
    if (isMouseEvent(type))
        appendMouseEventsInfo(inEvent, line);
    else if (isTabletEvent(type))
        appendTabletEventsInfo(inEvent, line);
    else if (isDragDropEvent(type))
        appendDragDropEventsInfo(inEvent, line);
    else if (isWheelEvent(type))
        appendWheelEventsInfo(inEvent, line);

    if (inWatched && inWatched->objectName().isEmpty())
        appendParentInfoForEventsWithoutObjectName(inWatched->parent(), line);
    return line;
}

void VXDebugEventFilter::appendEventInfo(QEvent* inEvent, QString& ioLine) const
{
    const int type = inEvent->type();
    // Custom types begin at QEvent::User, 1000, and have no name in the table, so the number
    // itself is written: type 1003 reads ": 1003". The return skips only the rest of this method;
    // describe() carries on.
    if (type >= QEvent::User) {
        ioLine += QStringLiteral(": %1").arg(type);
        return;
    }
    const QString name = mEventTypeNames.value(type);
    const QString spontaneous = QStringLiteral("spontaneous: %1").arg(boolText(inEvent->spontaneous()));
    switch (inEvent->type()) {
    case QEvent::Move: {
        const auto* move = static_cast<QMoveEvent*>(inEvent);
        // Passing the strings in one arg() call replaces all the markers in one pass, so text
        // already put in is not searched for markers again.
        ioLine += QStringLiteral(": %1(%2, %3, %4)")
                      .arg(name, pointText(move->pos(), QLatin1StringView("pos")),
                           pointText(move->oldPos(), QLatin1StringView("oldPos")), spontaneous);
        break;
    }
    case QEvent::Resize: {
        const auto* resize = static_cast<QResizeEvent*>(inEvent);
        ioLine += QStringLiteral(": %1(%2, %3, %4)")
                      .arg(name, sizeText(resize->size(), QLatin1StringView("size")),
                           sizeText(resize->oldSize(), QLatin1StringView("oldSize")), spontaneous);
        break;
    }
    case QEvent::WindowStateChange: {
        const auto* change = static_cast<QWindowStateChangeEvent*>(inEvent);
        const Qt::WindowStates oldState = change->oldState();
        // WindowActive, 8, can be set along with another state. A maximized active window has 2 |
        // 8 = 10; masking leaves 2, which finds WindowMaximized, and the flag is added as "
        // (active)".
        const QString oldStateText =
            QStringLiteral("oldState: %1%2")
                .arg(mWindowStateNames.value(int(oldState & ~Qt::WindowActive)),
                     oldState.testFlag(Qt::WindowActive) ? QStringLiteral(" (active)") : QString());
        ioLine += QStringLiteral(": %1(%2, %3, %4)")
                      .arg(name, oldStateText, QStringLiteral("isOverride: %1").arg(boolText(change->isOverride())),
                           spontaneous);
        break;
    }
    default:
        ioLine += QStringLiteral(": %1").arg(name);
        break;
    }
}

void VXDebugEventFilter::appendMouseEventsInfo(QEvent* inEvent, QString& ioLine) const
{
    const auto* mouse = static_cast<QMouseEvent*>(inEvent);
    ioLine += integerPositions(mouse->position(), mouse->globalPosition());
}

void VXDebugEventFilter::appendWheelEventsInfo(QEvent* inEvent, QString& ioLine) const
{
    const auto* wheel = static_cast<QWheelEvent*>(inEvent);
    // Unsigned, so the one comparison with the array's size below covers every value outside the
    // table, a negative one too; the phase is then left empty.
    const auto phase = std::size_t(wheel->phase());
    ioLine += realPositions(wheel->position(), wheel->globalPosition());
    // Buttons are printed as their bit mask in hex: left and right held together, 1 | 2, read 0x3.
    ioLine += QStringLiteral(", buttons: 0x%1, phase: %2")
                  .arg(QString::number(uint(wheel->buttons()), 16),
                       phase < kScrollPhaseNames.size() ? QLatin1StringView(kScrollPhaseNames[phase]) : QString());
}

void VXDebugEventFilter::appendTabletEventsInfo(QEvent* inEvent, QString& ioLine) const
{
    const auto* tablet = static_cast<QTabletEvent*>(inEvent);
    const QInputDevice* device = tablet->device();
    const QPointingDevice* pointingDevice = tablet->pointingDevice();
    ioLine += realPositions(tablet->position(), tablet->globalPosition());
    // A null device is looked up as 0, the value of Unknown in both enums. The first arg() fills
    // %1 and %2 together and leaves %3 for the pressure.
    ioLine += QStringLiteral(", device: %1, pointerType: %2, pressure: %3")
                  .arg(mDeviceTypeNames.value(device ? int(device->type()) : 0),
                       mPointerTypeNames.value(pointingDevice ? int(pointingDevice->pointerType()) : 0))
                  .arg(tablet->pressure());
}

void VXDebugEventFilter::appendDragDropEventsInfo(QEvent* inEvent, QString& ioLine) const
{
    const QEvent::Type type = inEvent->type();
    // Without this return the cast below would treat a DragLeave, which has no position or MIME
    // data, as a QDropEvent.
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return;
    const auto* drop = static_cast<QDropEvent*>(inEvent);
    const QPoint position = drop->position().toPoint();
    const QStringList formats = drop->mimeData() ? drop->mimeData()->formats() : QStringList();
    // The formats go in last, as each arg() searches the text anew and a marker within a format
    // name would otherwise be replaced by a later value.
    ioLine += QStringLiteral(", pos: [%1, %2], formats: [%3]")
                  .arg(position.x())
                  .arg(position.y())
                  .arg(formats.join(QLatin1Char(',')));
    if (type == QEvent::DragMove) {
        const QRect answer = static_cast<QDragMoveEvent*>(inEvent)->answerRect();
        ioLine += QStringLiteral(", answerRect: [%1, %2, %3, %4]")
                      .arg(answer.x())
                      .arg(answer.y())
                      .arg(answer.width())
                      .arg(answer.height());
    }
}

void VXDebugEventFilter::appendParentInfoForEventsWithoutObjectName(QObject* inParent, QString& ioLine) const
{
    // The null test has to come first, since the two other branches read from the parent. Its
    // object name is preferred; an unnamed QWidget parent gives "sender's parent className:
    // QWidget".
    if (!inParent)
        ioLine += QStringLiteral(", sender's parent is null");
    else if (!inParent->objectName().isEmpty())
        ioLine += QStringLiteral(", sender's parent objectName: %1").arg(inParent->objectName());
    else
        ioLine += QStringLiteral(", sender's parent className: %1")
                      .arg(QLatin1StringView(inParent->metaObject()->className()));
}
