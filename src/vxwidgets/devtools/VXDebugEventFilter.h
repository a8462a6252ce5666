#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QEvent>
#include <QMap>
#include <QObject>
#include <QString>

/// Traces events as one line each on Qt's debug output, for a developer who wants to see what reaches a widget and in
/// which order. Nothing in the library installs it: fill its watch lists and install it on the objects to observe, or
/// on the application to observe everything.
///
///     auto* filter = new VXDebugEventFilter(true, button);
///     filter->addEvent(QEvent::MouseButtonPress);
///     filter->addObjectName(u"mOkButton"_s);
///     button->installEventFilter(filter);
///
/// With no watch list filled it prints every event. It never keeps an event from its receiver, and in a release build,
/// such as the installed package, it prints nothing unless a VXQtSysInfo::BuildOverride of a debug build lives. It must
/// live in the thread that delivers the events it watches.
class VXWIDGETS_EXPORT VXDebugEventFilter : public QObject
{
public:
    explicit VXDebugEventFilter(QObject* parent = nullptr);
    /// With requireEventAndName set, a line needs both a watched event type and a watched object or class name;
    /// otherwise any one of them suffices.
    VXDebugEventFilter(bool requireEventAndName, QObject* parent);
    ~VXDebugEventFilter() override;

    // The watch lists only grow; an entry added twice counts once.
    void addEvent(QEvent::Type type);
    /// The class name as the meta-object reports it, exactly.
    void addClassName(const QString& name);
    /// The object name, exactly.
    void addObjectName(const QString& name);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void init();
    void initEventTypeMap();

    bool isWatchingEvent(QEvent::Type inType) const;
    bool isWatchingClassName(const QString& inName) const;
    bool isWatchingObjectName(const QString& inName) const;
    bool isWatchingEverything() const;
    bool isPrinted(QEvent::Type inType, const QString& inObjectName, const QString& inClassName) const;

    static bool isMouseEvent(QEvent::Type inType);
    static bool isTabletEvent(QEvent::Type inType);
    static bool isDragDropEvent(QEvent::Type inType);
    static bool isWheelEvent(QEvent::Type inType);

    QString describe(QObject* inWatched, QEvent* inEvent) const;
    void appendEventInfo(QEvent* inEvent, QString& ioLine) const;
    void appendMouseEventsInfo(QEvent* inEvent, QString& ioLine) const;
    void appendWheelEventsInfo(QEvent* inEvent, QString& ioLine) const;
    void appendTabletEventsInfo(QEvent* inEvent, QString& ioLine) const;
    void appendDragDropEventsInfo(QEvent* inEvent, QString& ioLine) const;
    void appendParentInfoForEventsWithoutObjectName(QObject* inParent, QString& ioLine) const;

    bool mRequireEventAndName = false;
    QMap<int, QString> mEventTypeNames;
    QMap<QEvent::Type, bool> mWatchedEvents;
    QMap<QString, bool> mWatchedObjectNames;
    QMap<QString, bool> mWatchedClassNames;
    QMap<int, QString> mWindowStateNames;
    QMap<int, QString> mDeviceTypeNames;
    QMap<int, QString> mPointerTypeNames;
};
