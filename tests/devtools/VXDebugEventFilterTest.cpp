/*
 * Sends hand-made events through a debugging event filter and compares the lines it prints. The
 * lines are caught by a message handler that replaces Qt's for a short time, and their time stamp
 * is checked and cut off before the comparison. A debug build override is set around each test,
 * because the filter prints nothing in a release build. The tests cover which events are printed,
 * how each kind is described, and that the filter lets events through to their receiver.
 */
#include <support/Suite.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/devtools/VXDebugEventFilter.h>

#include <QMimeData>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QTabletEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include <memory>
#include <optional>

namespace {

/// Collects what the filter prints, for as long as it lives.
class DebugLines
{
public:
    // The message handler belongs to the whole process, so it is taken over here and given back in
    // the destructor. The shared list is cleared as well, so a second object alive at the same
    // time would wipe the lines of the first.
    DebugLines()
        : mPrevious(qInstallMessageHandler(&DebugLines::collect))
    {
        sLines.clear();
    }
    ~DebugLines() { qInstallMessageHandler(mPrevious); }

    QStringList lines() const { return sLines; }

private:
    static void collect(QtMsgType inType, const QMessageLogContext&, const QString& inMessage)
    {
        // Other kinds of message are dropped and not passed to the previous handler, so a warning
        // is not seen while this object lives.
        if (inType == QtDebugMsg)
            sLines.append(inMessage);
    }

    // Static because the handler is a plain function and gets no pointer to an object.
    static inline QStringList sLines;
    QtMessageHandler mPrevious;
};

/// Counts the events that reach it, so a test can see that the filter lets them through.
class Receiver : public QObject
{
public:
    using QObject::QObject;
    int received = 0;

protected:
    bool event(QEvent* inEvent) override
    {
        // A filter that returned true would stop the event before this point, and the count would
        // not rise.
        ++received;
        return QObject::event(inEvent);
    }
};

enum class Watch { Nothing, Type, ObjectName, ClassName, TypeAndObjectName, TypeAndClassName, OtherType };

// The tests send a resize event, so Resize is the type that matches and Paint the one that does
// not. Watch::Nothing leaves all the lists empty.
void watch(VXDebugEventFilter& ioFilter, Watch inWatch)
{
    if (inWatch == Watch::Type || inWatch == Watch::TypeAndObjectName || inWatch == Watch::TypeAndClassName)
        ioFilter.addEvent(QEvent::Resize);
    if (inWatch == Watch::OtherType)
        ioFilter.addEvent(QEvent::Paint);
    if (inWatch == Watch::ObjectName || inWatch == Watch::TypeAndObjectName)
        ioFilter.addObjectName(QStringLiteral("mWatched"));
    if (inWatch == Watch::ClassName || inWatch == Watch::TypeAndClassName)
        ioFilter.addClassName(QStringLiteral("QWidget"));
}

/// The line without its time, which the tests check apart.
QString withoutTime(const QString& inLine)
{
    // Matches a start such as "[12:34:56:789] ", which is 15 characters long including the space.
    static const QRegularExpression kTime(QStringLiteral("\\A\\[\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d\\] "));
    const QRegularExpressionMatch match = kTime.match(inLine);
    // A line without a time keeps its text behind a prefix that no expected line has, so the
    // comparison fails and shows the line.
    return match.hasMatch() ? inLine.sliced(match.capturedLength()) : QStringLiteral("no time in: ") + inLine;
}

} // namespace

// Lets Watch be a column type in the test data. The macro has to stand outside any namespace, so
// it comes after the closing brace.
Q_DECLARE_METATYPE(Watch)

class VXDebugEventFilterTest : public Test::Suite
{
    Q_OBJECT

    /// Tests run in release builds too, where the filter keeps quiet unless told otherwise.
    std::optional<VXQtSysInfo::BuildOverride> mDebugBuild;

    void setUp() override { mDebugBuild.emplace(VXQtSysInfo::Build::Debug); }
    void tearDown() override { mDebugBuild.reset(); }

    /// Sends the event through an installed filter and answers the one line printed, or an empty string.
    QString lineFor(QObject* inWatched, QEvent* inEvent, VXDebugEventFilter& ioFilter)
    {
        // Collecting starts before the event is sent. The filter is installed only for this one
        // event, so other events of the object add no lines. sendEvent() delivers at once, so the
        // lines are complete when it returns.
        const DebugLines lines;
        inWatched->installEventFilter(&ioFilter);
        QCoreApplication::sendEvent(inWatched, inEvent);
        inWatched->removeEventFilter(&ioFilter);
        return lines.lines().isEmpty() ? QString() : withoutTime(lines.lines().constFirst());
    }

    /// The same, for events that Qt would not deliver outside its own loop.
    QString filteredLine(QObject* inWatched, QEvent* inEvent, VXDebugEventFilter& ioFilter)
    {
        const DebugLines lines;
        // Calling the filter directly skips Qt's delivery, so its return value is checked here.
        // "consumed" equals no expected line, and a filter that held the event back would fail the
        // test.
        if (ioFilter.eventFilter(inWatched, inEvent))
            return QStringLiteral("consumed");
        return lines.lines().isEmpty() ? QString() : withoutTime(lines.lines().constFirst());
    }

private Q_SLOTS:
    void releaseBuildPrintsNothingAndPassesEverything()
    {
        // Replaces the debug build of setUp() for this test. The event must still arrive although
        // no line is printed.
        const VXQtSysInfo::BuildOverride release(VXQtSysInfo::Build::Release);
        QVERIFY(VXQtSysInfo::isReleaseBuild());
        QVERIFY(!VXQtSysInfo::isDebugBuild());
        Receiver receiver;
        VXDebugEventFilter filter;
        const DebugLines lines;
        receiver.installEventFilter(&filter);
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &event);
        QCOMPARE(receiver.received, 1);
        QVERIFY(lines.lines().isEmpty());
    }

    void watchListsDecideWhatIsPrinted_data()
    {
        QTest::addColumn<bool>("requireBoth");
        QTest::addColumn<Watch>("watch");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<bool>("printedForOtherObject");

        // The other object is a watched-class QObject named otherwise; it shares the type but not the name.
        QTest::newRow("nothing watched prints all") << false << Watch::Nothing << true << true;
        // Without requireBoth, one matching list is enough. With it, the type must match and so
        // must the object name or the class name. Empty lists print everything in either mode.
        QTest::newRow("type alone") << false << Watch::Type << true << true;
        QTest::newRow("object name alone") << false << Watch::ObjectName << true << false;
        // The other object is a plain QObject, so the class name QWidget does not match it.
        QTest::newRow("class name alone") << false << Watch::ClassName << true << false;
        QTest::newRow("another type") << false << Watch::OtherType << false << false;
        QTest::newRow("both: type only") << true << Watch::Type << false << false;
        QTest::newRow("both: name only") << true << Watch::ObjectName << false << false;
        QTest::newRow("both: type and name") << true << Watch::TypeAndObjectName << true << false;
        QTest::newRow("both: type and class") << true << Watch::TypeAndClassName << true << false;
        QTest::newRow("both: nothing watched") << true << Watch::Nothing << true << true;
    }

    void watchListsDecideWhatIsPrinted()
    {
        QFETCH(bool, requireBoth);
        // This local hides the function of the same name, which is why the call below is written
        // with a leading "::".
        QFETCH(Watch, watch);
        QFETCH(bool, printed);
        QFETCH(bool, printedForOtherObject);

        VXDebugEventFilter filter(requireBoth, nullptr);
        ::watch(filter, watch);
        QWidget watched;
        watched.setObjectName(QStringLiteral("mWatched"));
        QObject other;
        other.setObjectName(QStringLiteral("mOther"));

        // The same event object goes to both receivers, so only their names and classes can make
        // the results differ.
        QResizeEvent resize(QSize(30, 20), QSize(10, 5));
        QCOMPARE(!lineFor(&watched, &resize, filter).isEmpty(), printed);
        QCOMPARE(!lineFor(&other, &resize, filter).isEmpty(), printedForOtherObject);
    }

    void addingTwiceIsAddingOnce()
    {
        // With requireBoth set, losing one of the two entries through the second add would leave
        // the line unprinted.
        VXDebugEventFilter filter(true, nullptr);
        filter.addEvent(QEvent::Resize);
        filter.addEvent(QEvent::Resize);
        filter.addObjectName(QStringLiteral("a"));
        filter.addObjectName(QStringLiteral("a"));
        QWidget watched;
        watched.setObjectName(QStringLiteral("a"));
        QResizeEvent resize(QSize(1, 1), QSize(1, 1));
        QVERIFY(!lineFor(&watched, &resize, filter).isEmpty());
    }

    void linesDescribeTheEvent()
    {
        VXDebugEventFilter filter;
        QWidget parent;
        // The parent has no name either, but it is not mentioned: an object with a name of its own
        // is described by that name and its class.
        auto* button = new QWidget(&parent);
        button->setObjectName(QStringLiteral("mOkButton"));

        // Mouse positions are rounded to whole numbers, with halves going up here: 12.4 gives 12,
        // 8.6 gives 9, and 812.5 gives 813.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(12.4, 8.6), QPointF(812.5, 407.5), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCOMPARE(lineFor(button, &press, filter),
                 QStringLiteral("mOkButton - QWidget: MouseButtonPress, pos: [12, 9], global pos: [813, 408]"));

        QMoveEvent move(QPoint(5, 6), QPoint(-1, 2));
        QCOMPARE(lineFor(button, &move, filter),
                 QStringLiteral("mOkButton - QWidget: Move(pos: [x: 5, y: 6], oldPos: [x: -1, y: 2], "
                                "spontaneous: false)"));

        // The old size of -1 by -1 is printed as it is and not replaced by a word or left out.
        QResizeEvent resize(QSize(30, 20), QSize(-1, -1));
        QCOMPARE(lineFor(button, &resize, filter),
                 QStringLiteral("mOkButton - QWidget: Resize(size: [w: 30, h: 20], oldSize: [w: -1, h: -1], "
                                "spontaneous: false)"));

        // The active flag is taken out of the state and added in brackets, so the rest still
        // matches a single named state.
        QWindowStateChangeEvent maximised(Qt::WindowMaximized | Qt::WindowActive, true);
        QCOMPARE(lineFor(button, &maximised, filter),
                 QStringLiteral("mOkButton - QWidget: WindowStateChange(oldState: WindowMaximized (active), "
                                "isOverride: true, spontaneous: false)"));
        // A combination of states has no name of its own.
        QWindowStateChangeEvent combined(Qt::WindowMinimized | Qt::WindowMaximized);
        QCOMPARE(lineFor(button, &combined, filter),
                 QStringLiteral("mOkButton - QWidget: WindowStateChange(oldState: , isOverride: false, "
                                "spontaneous: false)"));

        // A type without a name is printed as its number from QEvent::User, 1000, upwards. Below
        // that, as with 216, nothing follows the colon.
        QEvent user(QEvent::User);
        QCOMPARE(lineFor(button, &user, filter), QStringLiteral("mOkButton - QWidget: 1000"));
        QEvent unnamed(QEvent::Type(216));
        QCOMPARE(lineFor(button, &unnamed, filter), QStringLiteral("mOkButton - QWidget: "));
        // ApplicationActivate and ApplicationActivated are two names for one value in Qt, and the
        // line shows the second.
        QEvent activated(QEvent::ApplicationActivate);
        QCOMPARE(lineFor(button, &activated, filter), QStringLiteral("mOkButton - QWidget: ApplicationActivated"));
    }

    void dragLinesCarryPositionFormatsAndAnswer()
    {
        VXDebugEventFilter filter;
        QWidget target;
        target.setObjectName(QStringLiteral("mTarget"));
        // Qt hands drag events only to widgets that take drops.
        target.setAcceptDrops(true);
        // The events below keep a pointer to this object, so it has to outlive them. Its format
        // list is read back for the expected text, which leaves the order of the formats to Qt.
        QMimeData data;
        data.setText(QStringLiteral("x"));
        data.setData(QStringLiteral("application/x-vx-key"), "k");

        QDragEnterEvent enter(QPoint(2, 3), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCOMPARE(
            lineFor(&target, &enter, filter),
            QStringLiteral("mTarget - QWidget: DragEnter, pos: [2, 3], formats: [%1]").arg(data.formats().join(u',')));

        // Qt delivers moves and drops only inside a drag that it runs itself, so these go to the filter directly.
        QDropEvent drop(QPointF(2.5, 3.4), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Drop positions are rounded like mouse positions: 2.5 gives 3 and 3.4 gives 3.
        QCOMPARE(filteredLine(&target, &drop, filter),
                 QStringLiteral("mTarget - QWidget: Drop, pos: [3, 3], formats: [%1]").arg(data.formats().join(u',')));

        QDragMoveEvent move(QPoint(4, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Accepting with a rectangle stores it as the answer, and the line for the move must then
        // end with it.
        move.accept(QRect(1, 2, 3, 4));
        QCOMPARE(filteredLine(&target, &move, filter),
                 QStringLiteral("mTarget - QWidget: DragMove, pos: [4, 5], formats: [%1], answerRect: [1, 2, 3, 4]")
                     .arg(data.formats().join(u',')));

        // A leave event has neither a position nor data, so the line stops after the name.
        QDragLeaveEvent leave;
        QCOMPARE(filteredLine(&target, &leave, filter), QStringLiteral("mTarget - QWidget: DragLeave"));
    }

    void wheelAndTabletLinesKeepFractions()
    {
        VXDebugEventFilter filter;
        QWidget target;
        target.setObjectName(QStringLiteral("mTarget"));

        // Positions keep their fractions here, unlike those of mouse events. The right button is
        // printed as its flag value, 0x2, and the scroll distance of 120 does not appear.
        QWheelEvent wheel(QPointF(1.5, 2), QPointF(101.25, 202), QPoint(), QPoint(0, 120), Qt::RightButton,
                          Qt::NoModifier, Qt::ScrollUpdate, false);
        QCOMPARE(lineFor(&target, &wheel, filter),
                 QStringLiteral("mTarget - QWidget: Wheel, pos: [1.5, 2], global pos: [101.25, 202], buttons: 0x2, "
                                "phase: ScrollUpdate"));

        // The device and pointer type in the expected line are read from this object, which must
        // live as long as the event that points to it.
        const QPointingDevice stylus(QStringLiteral("pen"), 7, QInputDevice::DeviceType::Stylus,
                                     QPointingDevice::PointerType::Eraser, QInputDevice::Capability::Pressure, 1, 3);
        QTabletEvent tablet(QEvent::TabletPress, &stylus, QPointF(3.5, 4), QPointF(30.5, 40), 0.25, 0, 0, 0, 0, 0,
                            Qt::NoModifier, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(lineFor(&target, &tablet, filter),
                 QStringLiteral("mTarget - QWidget: TabletPress, pos: [3.5, 4], global pos: [30.5, 40], device: "
                                "Stylus, pointerType: Eraser, pressure: 0.25"));
    }

    void unnamedObjectsNameTheirParent_data()
    {
        // An object without a name is followed by a note on its parent: that there is none, else
        // the parent's name, else the parent's class.
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<bool>("hasParent");
        QTest::addColumn<QString>("ending");

        QTest::newRow("no parent") << QString() << false << QStringLiteral(": Timer, sender's parent is null");
        QTest::newRow("named parent") << QStringLiteral("mPane") << true
                                      << QStringLiteral(": Timer, sender's parent objectName: mPane");
        QTest::newRow("unnamed parent") << QString() << true
                                        << QStringLiteral(": Timer, sender's parent className: QWidget");
    }

    void unnamedObjectsNameTheirParent()
    {
        QFETCH(QString, parentName);
        QFETCH(bool, hasParent);
        QFETCH(QString, ending);

        VXDebugEventFilter filter;
        QWidget parent;
        parent.setObjectName(parentName);
        // Declared after the parent, so it is destroyed first and the parent never tries to delete
        // an object on the stack.
        QObject child(hasParent ? &parent : nullptr);
        QTimerEvent timer(1);
        // The prefix stays lower case; the sixteen digits are upper case.
        const QString digits = QString::number(quintptr(&child), 16).toUpper().rightJustified(16, QLatin1Char('0'));
        // Shorter addresses are filled up with zeros: 7F3A10 becomes 00000000007F3A10.
        QVERIFY(digits.size() == 16);
        const QString address = QStringLiteral("0x") + digits;
        // The address stands where the object name would be, and the note on the parent comes at
        // the end of the line.
        QCOMPARE(lineFor(&child, &timer, filter), address + QStringLiteral(" - QObject") + ending);
    }

    void everyEventReachesItsReceiver()
    {
        Receiver receiver;
        VXDebugEventFilter filter;
        receiver.installEventFilter(&filter);
        const DebugLines lines;
        // Three types from User upwards, to show that custom events without names are also printed
        // and passed on, one line for each.
        for (const QEvent::Type type : {QEvent::User, QEvent::Type(QEvent::User + 1), QEvent::Type(QEvent::User + 2)}) {
            QEvent event(type);
            QCoreApplication::sendEvent(&receiver, &event);
        }
        QCOMPARE(receiver.received, 3);
        QCOMPARE(lines.lines().size(), 3);
    }
};

VX_TEST_SUITE(VXDebugEventFilterTest)
#include "VXDebugEventFilterTest.moc"
