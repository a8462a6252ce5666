/*
 * Tests dragging panes within a column: how a drag starts, which drops are offered and carried
 * out, and how scrolling and header controls react meanwhile. The start is tested with simulated
 * mouse input; the later stages use Drag, which builds drag events and sends them straight to a
 * pane, a native window or an unrelated object. Fixture columns are described by a string with one
 * letter per pane, a capital for an open one.
 */
#include "PaneFixtures.h"

#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/panes/panes/VeskPaneHeader.h>

#include <QApplication>
#include <QDrag>
#include <QMainWindow>
#include <QMimeData>
#include <QRubberBand>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

using namespace Test;

// Stands in the source column for a drag that does not come from a pane, and in the recorded
// result for a drop of that kind.
constexpr int kForeign = -1;

/// A drag of one format, played to a widget or a window by hand.
struct Drag
{
    // The payload is only a placeholder, since these tests turn on the format name. The events
    // keep a pointer to mime, so it is a member that outlives each send.
    explicit Drag(const QString& inFormat) { mime.setData(inFormat, "1"); }

    /// Qt delivers a move with the answer to the one before it, so a move after an accepted one comes in accepted.
    template <typename Event>
    bool send(QObject* ioTarget, QPoint inPosition, bool inAccepted = false)
    {
        // The enter, move and drop events can all be built from these same arguments, so one
        // template serves the three.
        Event event(inPosition, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        event.setAccepted(inAccepted);
        QCoreApplication::sendEvent(ioTarget, &event);
        return event.isAccepted();
    }

    QMimeData mime;
};

class PaneDragTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void startsOnlyFromTheHeaderAndAfterSomeDistance()
    {
        Column column("AB");
        column.makeMoveable();
        QVERIFY(showAndActivate(column));
        VeskPane* pane = column.at(1);
        const QPoint start(100, 20);
        const int distance = QApplication::startDragDistance();

        // A long drag on the body must do nothing; the pane being still open further down confirms
        // it.
        dragMouse(pane->body(), start, start + QPoint(3 * distance, 0));
        QTest::mousePress(pane->headerWidget(), Qt::LeftButton, {}, start);
        // The distance is the sum of both axes. With a start distance of 10, the offset (8, 1)
        // gives 9 and is too short, while (9, 1) gives 10 and starts the drag, which closes the
        // pane.
        moveMouse(pane->headerWidget(), start + QPoint(distance - 2, 1), Qt::LeftButton);
        QVERIFY(pane->isExpanded());
        moveMouse(pane->headerWidget(), start + QPoint(distance - 1, 1), Qt::LeftButton);
        QVERIFY(!pane->isExpanded());

        // Without a display the drag ends at once, and lingers until deferred deletions are carried out.
        QCoreApplication::sendPostedEvents(pane);
        const auto* drag = pane->findChild<QDrag*>();
        QVERIFY(drag);
        QCOMPARE(drag->mimeData()->data("VeskPane").toInt(), pane->paneID());
        // The picture shows the header alone, at the full width of the pane.
        QCOMPARE(drag->pixmap().deviceIndependentSize().toSize(), QSize(pane->width(), pane->headerHeight()));
        // The column has to forget the dragged pane once the drag is over.
        QVERIFY(!column.getDraggedSrcPane());
        QTest::mouseRelease(pane->headerWidget(), Qt::LeftButton, {}, {-5, -5});
    }

    void offersTheBandsThatWouldChangeSomething_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("y"); // Negative from the bottom row up.
        QTest::addColumn<int>("lineY");
        QTest::addColumn<int>("dropIndex");
        // The panes are 38, 38, 138 and 38 high, with 3 pixels between them.
        QTest::newRow("below the next") << 0 << 1 << -10 << 79 << 2;
        QTest::newRow("above the next") << 0 << 1 << 0 << -1 << -1;
        QTest::newRow("above the previous") << 2 << 1 << 10 << 35 << 1;
        QTest::newRow("below the previous") << 2 << 1 << -1 << -1 << -1;
        QTest::newRow("above an open pane") << 0 << 2 << 0 << 79 << 2;
        QTest::newRow("above the first") << 3 << 0 << 0 << 0 << 0;
        // Row 11 is just past the upper band, while row 10 in an earlier case still counts as
        // inside it.
        QTest::newRow("between the bands") << 0 << 2 << 11 << -1 << -1;
        QTest::newRow("itself") << 1 << 1 << 0 << -1 << -1;
        QTest::newRow("foreign above") << kForeign << 2 << 3 << 79 << 2;
        // A foreign drop has no old place, so either side of a pane is a change, and the end of
        // the column is gap 4.
        QTest::newRow("foreign below the last") << kForeign << 3 << -3 << 258 << 4;
    }

    void offersTheBandsThatWouldChangeSomething()
    {
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(int, y);
        QFETCH(int, dropIndex);
        Column column("abCd");
        column.makeMoveable();
        column.show();
        VeskPane* pane = column.at(target);
        pane->setAcceptableMimeTypes({"test/preset"});
        // No real result can equal this start value, so it shows that neither signal came. The two
        // signals share the variable, and a foreign drop is recorded with kForeign as its source.
        QPoint reported(-9, -9);
        connect(pane, &VeskPane::paneMoved, this, [&](int inFrom, int inTo) { reported = {inFrom, inTo}; });
        connect(pane, &VeskPane::dropAtIndex, this, [&](auto*, int inTo) { reported = {kForeign, inTo}; });

        Drag drag(source == kForeign ? "test/preset" : "VeskPane");
        const QPoint position(50, y < 0 ? pane->rect().bottom() + y : y);
        column.setDraggedSrcPane(column.at(source));
        // The enter is accepted even where no drop is possible, because Qt sends no moves to a
        // widget that refused it.
        QVERIFY(drag.send<QDragEnterEvent>(pane, position));
        // The move arrives already accepted, so a pane must actively refuse it outside the bands.
        QCOMPARE(drag.send<QDragMoveEvent>(pane, position, true), dropIndex >= 0);
        const auto* line = column.findChild<QRubberBand*>();
        // A line that was never created and one that is hidden both count as -1.
        QTEST(line && line->isVisible() ? line->y() : -1, "lineY");

        drag.send<QDropEvent>(pane, position, true);
        QCOMPARE(reported, dropIndex >= 0 ? QPoint(source, dropIndex) : QPoint(-9, -9));
        // The drop clears the drag state in every case, including those where nothing was moved.
        QVERIFY(!pane->inDropZone() && !column.getDraggedSrcPane() && !column.getDraggedDestPane());
        QVERIFY(!line || !line->isVisible());
    }

    void refusesWhatItWasNotToldToTake()
    {
        Column column("ab");
        column.makeMoveable();
        // Pane 1 opts out after the whole column was made moveable, so it refuses even a pane
        // drag.
        column.at(1)->setMoveable(false);
        column.show();
        QVERIFY(!Drag("test/preset").send<QDragEnterEvent>(column.at(0), {5, 5}));
        QVERIFY(!Drag("VeskPane").send<QDragEnterEvent>(column.at(1), {5, 5}));
    }

    void survivesOutsideAContainer()
    {
        QWidget stranger;
        auto* pane = new VeskPane(&stranger);
        pane->setMoveable(true);
        pane->setSelectable(true);
        stranger.show();
        clickHeader(pane);

        Drag drag("VeskPane");
        // With no column around it the pane still accepts the enter but has no place to offer, so
        // the move is refused. The drop only has to pass without harm.
        QVERIFY(drag.send<QDragEnterEvent>(pane, {5, 5}));
        QVERIFY(!drag.send<QDragMoveEvent>(pane, {5, 5}, true));
        drag.send<QDropEvent>(pane, {5, 5});
    }

    void pictureOfABarePaneStartsTransparent()
    {
        VeskPaneBase pane;
        pane.setPanePart(VeskFramePane::PanePartNone);
        pane.resize(40, 30);
        // A pane without parts paints nothing, so leftover pixmap memory would show up as a
        // difference. The formats are matched because QImage treats images of different formats as
        // unequal.
        QImage blank(pane.size(), QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        QCOMPARE(pane.getWidgetPixmap().toImage().convertToFormat(blank.format()), blank);
    }

    void scrollsWhileADragIsBelowTheColumn_data()
    {
        QTest::addColumn<bool>("movedIn");
        QTest::newRow("built in place") << false;
        QTest::newRow("moved in from a window that is gone") << true;
    }

    void scrollsWhileADragIsBelowTheColumn()
    {
        QFETCH(bool, movedIn);
        auto* column = new Column("ABCDEF");
        column->makeMoveable();
        if (movedIn) {
            // The column watches the first window's native window, which goes before the column is shown again.
            QMainWindow first;
            first.setCentralWidget(column);
            QVERIFY(showAndActivate(first));
            // Takes the column back from the window, which would otherwise delete it on leaving
            // this block.
            first.takeCentralWidget();
        }

        QMainWindow window;
        auto* area = new QScrollArea(&window);
        area->setWidget(column);
        area->setWidgetResizable(true);
        area->setGeometry(0, 0, 300, 200);
        window.resize(300, 400);
        QVERIFY(showAndActivate(window));

        Drag drag("VeskPane");
        // The events go to the native window, not to the column. At y = 100 the pointer is still
        // inside the 200 high area, so nothing scrolls.
        drag.send<QDragMoveEvent>(window.windowHandle(), {50, 100});
        QCOMPARE(area->verticalScrollBar()->value(), 0);
        // Now the pointer is 60 below the area, and this single move must scroll by more than
        // that.
        drag.send<QDragMoveEvent>(window.windowHandle(), {50, 260});
        QVERIFY(area->verticalScrollBar()->value() > 60);
    }

    void headerControlsFollowThePointerDuringAnyDrag()
    {
        Column column("ab");
        QVERIFY(showAndActivate(column));
        // Looks the header up anew on each call, so after the move further down the indexes refer
        // to the new order.
        const auto header = [&](int inIndex) {
            return qobject_cast<VeskPaneHeader*>(column.at(inIndex)->headerWidget());
        };
        QCursor::setPos(column.at(1)->mapToGlobal(QPoint(5, 5)));
        // Both headers start in the wrong state, so the drag move has to correct each of them.
        header(0)->setControlsVisible(true);
        header(1)->setControlsVisible(false);

        // The event goes to an object unrelated to the column, so the headers must notice drags
        // anywhere in the application.
        QObject elsewhere;
        Drag("test/preset").send<QDragMoveEvent>(&elsewhere, {});
        QVERIFY(!header(0)->controlsVisible() && header(1)->controlsVisible());

        // The drop puts the other pane under the pointer.
        Drag("test/preset").send<QDropEvent>(&elsewhere, {});
        // The order changes after the drop event has been handled, so the headers must look at the
        // pointer again later; hence the waiting check.
        column.movePane(column.at(1), 0, false);
        QTRY_VERIFY(!header(0)->controlsVisible() && header(1)->controlsVisible());
        // Moves the pointer away so that it does not hover over widgets of later tests.
        QCursor::setPos(-100, -100);
    }
};

} // namespace

VX_TEST_SUITE(PaneDragTest)
#include "PaneDragTest.moc"
