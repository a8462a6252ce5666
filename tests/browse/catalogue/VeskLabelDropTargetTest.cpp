/*
 * Drives a drop target with synthetic drag events and compares what it emits and paints. The first
 * test spies on the URL signal while folders and files are dropped, before and after files are
 * allowed. The second grabs the shown widget and looks for the outline's ink in chosen regions,
 * first enabled and then disabled.
 */
#include <support/Input.h>
#include <support/PhotoFolder.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/browse/catalogue/VeskLabelDropTarget.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QDir>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {

/// Drags the data onto the target and drops it there, as far as the target accepts the drag.
void dropOn(QWidget& ioTarget, const QMimeData& inData)
{
    // Events are sent directly and handled before the call returns, so a caller can count signals
    // at once. A refused enter ends the drag, as no drop would follow it.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &inData, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&ioTarget, &enter);
    if (!enter.isAccepted())
        return;
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &inData, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&ioTarget, &drop);
}

/// How many pixels of each row between the outline's ends carry its ink.
int inkedRows(const QImage& inImage, const QColor& inInk)
{
    // A row counts once however many of its pixels match, so the result runs from 0 to the image's
    // height.
    int rows = 0;
    for (int y = 0; y < inImage.height(); ++y) {
        const QImage row = inImage.copy(0, y, inImage.width(), 1);
        if (Test::countPixels(row, inInk, 60) > 0)
            ++rows;
    }
    return rows;
}

class VeskLabelDropTargetTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void acceptsFoldersAndFilesOnlyWhenAsked()
    {
        Test::PhotoFolder folder;
        const QString photo = folder.addPhoto("Trip/a.jpg").text();
        const QString trip = QFileInfo(photo).absolutePath();

        VeskLabelDropTarget target;
        QCOMPARE(target.text(), "Drop Your Folders Here to Catalog");
        QSignalSpy urls(&target, &VeskLabelDropTarget::dropEventUrls);

        QMimeData folderData;
        folderData.setUrls({QUrl::fromLocalFile(trip)});
        dropOn(target, folderData);
        QCOMPARE(urls.size(), 1);
        // Taking the signal out empties the spy, so the file drops below count from zero again.
        QCOMPARE(urls.takeFirst().at(0).toStringList(), QStringList{QDir::toNativeSeparators(trip)});

        QMimeData fileData;
        fileData.setUrls({QUrl::fromLocalFile(photo)});
        dropOn(target, fileData);
        QCOMPARE(urls.size(), 0);
        target.setAcceptFiles(true);
        dropOn(target, fileData);
        QCOMPARE(urls.size(), 1);
    }

    void outlineIsFullyRoundAndFollowsTheEnabledState()
    {
        VeskLabelDropTarget target;
        // The label is removed so that its letters don't count as ink of the outline.
        target.setText({});
        target.resize(200, 40);
        QVERIFY(Test::showAndActivate(target));
        const QColor active = VeskStyleTheme::instance().windowTextColor(QPalette::Active);
        const QColor disabled = VeskStyleTheme::instance().windowTextColor(QPalette::Disabled);
        // If the theme gave both states one colour, the last two checks of this test could not
        // both hold.
        QVERIFY(active != disabled);

        const QImage enabled = target.grab().toImage();
        // The outline is 20 pixels high, inset by 10: nothing above or below, nothing left of its round end.
        QCOMPARE(Test::countPixels(enabled.copy(0, 0, 200, 8), active, 60), 0);
        QCOMPARE(Test::countPixels(enabled.copy(0, 32, 200, 8), active, 60), 0);
        QCOMPARE(Test::countPixels(enabled.copy(0, 0, 8, 40), active, 60), 0);
        // An outline 20 pixels high covers about 20 rows; 18 to 23 leaves room for its line width
        // and smoothed edges.
        QVERIFY(inkedRows(enabled, active) >= 18);
        QVERIFY(inkedRows(enabled, active) <= 23);
        // The corners of the inset rectangle are cut off by the round ends.
        QCOMPARE(Test::countPixels(enabled.copy(10, 10, 3, 3), active, 60), 0);

        target.setEnabled(false);
        const QImage greyed = target.grab().toImage();
        QVERIFY(Test::countPixels(greyed, disabled, 30) > 0);
        QCOMPARE(Test::countPixels(greyed, active, 10), 0);
    }
};

} // namespace

VX_TEST_SUITE(VeskLabelDropTargetTest)
#include "VeskLabelDropTargetTest.moc"
