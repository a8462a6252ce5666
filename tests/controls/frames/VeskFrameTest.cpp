/*
 * Checks the frame's rounded corners by the alpha of single pixels, its property notifications by
 * signal spies, and its hover and drop handling by events sent straight to it. The drop test shows
 * the division of work: the frame passes drag events on as signals, and a connected receiver
 * decides whether to accept them.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/frames/VeskFrame.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>

namespace {

// Paints the widget on a transparent image. The empty render flags leave out the window background
// and the children, so any alpha above zero is the frame's own paint.
QImage paintedAlone(QWidget& ioWidget)
{
    QImage image(ioWidget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    ioWidget.render(&image, {}, {}, {});
    return image;
}

class VeskFrameTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void roundsTheChosenCornersByTheChosenRadius()
    {
        VeskFrame frame;
        frame.setFrameShape(QFrame::Panel);
        frame.setHudOverlay(true);
        frame.resize(100, 60);
        frame.setCornerShapes(VeskFrame::CornerShapeRoundTop);
        QCOMPARE(qAlpha(paintedAlone(frame).pixel(5, 5)), 0);
        // The frame is 60 high, so row 54 is as far from the bottom as row 5 is from the top. Only
        // the top corners are rounded, so this pixel stays painted.
        QVERIFY(qAlpha(paintedAlone(frame).pixel(5, 54)) > 0);

        frame.setCornerRadius(4);
        // A corner of radius 4 ends before pixel (5, 5), which therefore gets painted now.
        QVERIFY(qAlpha(paintedAlone(frame).pixel(5, 5)) > 0);
    }

    void reportsOnlyRealChanges_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        // The enum value is given by its key, which the property system converts.
        QTest::newRow("shapes") << QByteArray("cornerShapes") << QVariant("CornerShapeRoundLeft");
        QTest::newRow("radius") << QByteArray("cornerRadius") << QVariant(6);
        QTest::newRow("overlay") << QByteArray("hudOverlay") << QVariant(true);
    }

    void reportsOnlyRealChanges()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        VeskFrame frame;
        const QMetaObject& meta = VeskFrame::staticMetaObject;
        const QSignalSpy changes(&frame, meta.property(meta.indexOfProperty(property)).notifySignal());

        QVERIFY(frame.setProperty(property, value));
        // The same value again is still a successful call, but must not notify a second time.
        QVERIFY(frame.setProperty(property, value));
        QCOMPARE(changes.size(), 1);
    }

    void asksForHelpWhileHovered()
    {
        VeskFrame frame;
        const QSignalSpy shown(&frame, &VeskFrame::showHelp);
        const QSignalSpy hidden(&frame, &VeskFrame::hideHelp);

        Test::sendEnter(&frame);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(hidden.size(), 0);
        Test::sendLeave(&frame);
        QCOMPARE(hidden.size(), 1);
    }

    void leavesAcceptingADropToTheReceiver()
    {
        VeskFrame frame;
        frame.setAcceptDrops(true);
        const QMimeData data;
        // Builds new events on each call, so that an acceptance from an earlier round cannot carry
        // over.
        const auto dropIsAccepted = [&] {
            QDragEnterEvent enter({}, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&frame, &enter);
            QDropEvent drop({}, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&frame, &drop);
            return drop.isAccepted();
        };
        const auto accept = [](QDropEvent* inEvent) { inEvent->acceptProposedAction(); };

        // The enter event must be accepted first, since QApplication delivers a drop only to the
        // widget that took the drag. Without a receiver for the drop itself, the drop stays
        // unaccepted.
        connect(&frame, &VeskFrame::dragEntered, this, accept);
        QVERIFY(!dropIsAccepted());
        connect(&frame, &VeskFrame::fileDropped, this, accept);
        QVERIFY(dropIsAccepted());
    }
};

} // namespace

VX_TEST_SUITE(VeskFrameTest)
#include "VeskFrameTest.moc"
