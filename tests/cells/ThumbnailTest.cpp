/*
 * Checks what a cell in a grid paints on and around its picture, and which clicks and hovers the
 * parts on it take. A test typically fills the rig's model, calls open(), and then changes the
 * picture or presents another record while keeping the same thumbnail control. Painting is judged
 * by counting pixels of a known colour or by comparing whole shots, and input by the controller's
 * log, the selection and the tooltip. The badge colours, the background bar and the resetting of a
 * record are tested without a grid.
 */
#include "CellInGrid.h"

#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/cells/elements/BItemPixmap.h>
#include <vxwidgets/cells/elements/CullBadges.h>
#include <vxwidgets/cells/elements/VeskBrowserBackgroundBar.h>

#include <QPainter>

namespace {

using Rig = Test::CellInGrid;

constexpr QColor kPictureColor(10, 90, 200);
constexpr QColor kStackFill(230, 230, 230);

// Rectangles such as stackRect() are in the thumbnail's own coordinates, whereas the rig clicks
// and hovers at points of the scene.
QPoint middleOf(const BItemPixmap* inThumbnail, const QRectF& inRect)
{
    return inThumbnail->mapToScene(inRect.center()).toPoint();
}

class ThumbnailTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void centresASmallPictureAndShrinksALargeOne()
    {
        Rig rig;
        rig.model.picture = Test::filled({60, 40}, kPictureColor);
        rig.open();
        auto* thumbnail = rig.control<BItemPixmap>();
        QCOMPARE(thumbnail->pixmapRect().size(), QSizeF(60, 40));
        // One pixel of difference is allowed, as an odd remainder cannot be split evenly between
        // two sides.
        QVERIFY((thumbnail->pixmapRect().center() - thumbnail->rect().center()).manhattanLength() <= 1);
        // All 2400 pixels have the exact colour, which shows that a small picture is neither
        // scaled nor blended.
        QCOMPARE(Test::countPixels(rig.shot(thumbnail), kPictureColor), 60 * 40);
        // A point 15 across and 30 down in a picture of 60 by 40 is 15/60 = 0.25 and 30/40 = 0.75
        // of it.
        QCOMPARE(thumbnail->getMouseOverResolutionIndependent(
                     thumbnail->mapToScene(thumbnail->pixmapRect().topLeft() + QPointF(15, 30))),
                 QPointF(0.25, 0.75));

        rig.model.picture = Test::filled({2000, 500}, kPictureColor);
        rig.shot();
        const QRectF shown = thumbnail->pixmapRect();
        // A large picture leaves 2 pixels free on either side, hence the width less 4. At 2000 by
        // 500 its height is a quarter of its width, give or take a pixel of rounding.
        QCOMPARE(shown.left(), 2);
        QCOMPARE(shown.width(), thumbnail->size().width() - 4);
        QVERIFY(qAbs(shown.width() / 4 - shown.height()) <= 1);

        // The shrunken copy is kept, but not beyond the picture it was made from.
        rig.model.picture = Test::filled({2000, 500}, Qt::darkYellow);
        // The new picture has the same size as the last, so a copy kept by size alone would still
        // show the old colour here.
        QCOMPARE(Test::countPixels(rig.shot(thumbnail), Qt::darkYellow), shown.width() * shown.height());
    }

    void framesAndCropsTheSelectedPicture()
    {
        Rig rig;
        rig.model.picture = Test::filled({60, 40}, kPictureColor);
        rig.open();
        auto* thumbnail = rig.control<BItemPixmap>();
        rig.click(thumbnail);
        QVERIFY(rig.first->selected());

        const QImage shot = rig.shot(thumbnail);
        // The frame takes 2 pixels from each side: 60 - 4 = 56 and 40 - 4 = 36.
        QCOMPARE(Test::countPixels(shot, kPictureColor), 56 * 36);
        // A line one pixel wide around the picture has at most 200 pixels, so the frame must be
        // thicker than that.
        QVERIFY(Test::countPixels(shot, rig.theme->superSelectedColor()) > 2 * (60 + 40));
    }

    void stackBoxTakesClicksOnlyWhileItShows()
    {
        Rig rig;
        rig.open({.stackCount = 5});
        auto* thumbnail = rig.control<BItemPixmap>();
        const QRectF pile = thumbnail->stackRect();
        QVERIFY(thumbnail->pixmapRect().contains(pile));
        const QPoint onBox = middleOf(thumbnail, pile);
        // The click on the box goes to the stack and must not select the photo as well.
        rig.click(onBox);
        QCOMPARE(rig.controller.log.join(", "), "stack " + rig.key());
        QVERIFY(!rig.first->selected());

        // The box of a photo with a position in its stack has to be wider than the one with the
        // count alone.
        rig.present({.stackCount = 5, .stackPosition = 2});
        QVERIFY(thumbnail->stackRect().width() > pile.width());

        QCOMPARE(Test::countPixels(rig.present({}).copy(thumbnail->sceneBoundingRect().toRect()), kStackFill), 0);
        rig.click(onBox);
        // The log is not emptied in between, so the same text proves that the second click added
        // nothing. It selected the photo instead.
        QCOMPARE(rig.controller.log.join(", "), "stack " + rig.key());
        QVERIFY(rig.first->selected());
    }

    void leavesOutADurationThatWouldCoverHalfThePicture()
    {
        Rig rig;
        rig.model.picture = Test::filled({100, 60}, kPictureColor);
        rig.open();
        const QImage plain = rig.shot();
        QVERIFY(rig.present({.duration = "0:42"}) != plain);
        // The long text is left out altogether and not cut, as the shot equals the one without a
        // duration.
        QCOMPARE(rig.present({.duration = "100:00:00:42"}), plain);
    }

    void marksAPaintedInPresetOnlyInAPresetBrowser()
    {
        Rig rig(VeskBrowserCellStyle::Rectangle, {.photos = 2, .columns = 3, .mode = VKGVMode::Presets});
        // The rig's mode is already Presets, but the mark also waits for the controller's
        // mIsPresetMode. Until that is set, a marked photo looks like any other.
        rig.open();
        const QImage plain = rig.shot(rig.control<BItemPixmap>());
        rig.model.marked = {rig.first->getCacheKey()};
        QCOMPARE(rig.shot(rig.control<BItemPixmap>()), plain);

        rig.controller.mIsPresetMode = true;
        QVERIFY(rig.shot(rig.control<BItemPixmap>()) != plain);
    }

    void cullBadgesExplainThemselvesAndTakeClicks()
    {
        Rig rig;
        rig.open({.cullState = BrowserItemCullRejectStateRejected,
                  .cullManual = true,
                  .cullTraits = BrowserItemCullTraitClosedEyes});
        auto* thumbnail = rig.control<BItemPixmap>();
        const QRectF shown = thumbnail->pixmapRect();
        const QPoint onState = middleOf(thumbnail, cullBadgeRectForPreview(shown));
        // The first place in the bottom left corner has no tooltip of its own here. The badge for
        // the closed eyes is the next one, 22 pixels to the right.
        const QPoint firstPlace = thumbnail->mapToScene(shown.bottomLeft() + QPointF(13, -13)).toPoint();

        rig.hover(onState);
        QCOMPARE(thumbnail->toolTip(), "Manually Rejected\nAlt-click to reset to automatic");
        rig.hover(firstPlace);
        QCOMPARE(thumbnail->toolTip(), "");
        rig.hover(firstPlace + QPoint(22, 0));
        QCOMPARE(thumbnail->toolTip(), "Closed Eyes");
        rig.leave();
        QCOMPARE(thumbnail->toolTip(), "");

        QVERIFY(rig.first->cullRejectHit(onState));
        rig.click(onState);
        QCOMPARE(rig.controller.log.join(", "), "cull " + rig.key());

        // Without a cull state the same spot no longer counts as a hit, so a click there would not
        // be taken for the badge.
        rig.present({});
        QVERIFY(!rig.first->cullRejectHit(onState));
        QCOMPARE(thumbnail->toolTip(), "");
    }

    void cullBadgeColours_data()
    {
        QTest::addColumn<bool>("rejected");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("ink");
        QTest::newRow("kept automatically") << false << false << QColor(60, 168, 86) << QColor(Qt::white);
        QTest::newRow("rejected by hand") << true << true << QColor(214, 61, 61) << QColor(31, 31, 31);
    }
    void cullBadgeColours()
    {
        QFETCH(bool, rejected);
        QFETCH(bool, manual);
        QFETCH(QColor, fill);
        QFETCH(QColor, ink);

        QImage image = Test::filled({30, 30}, kPictureColor);
        QPainter painter(&image);
        drawCullBadge(painter, cullBadgeRectForPreview(image.rect()), rejected, manual);
        // The badge must hand the painter back with antialiasing off, as it got it. This has to be
        // asked before end().
        QVERIFY(!painter.testRenderHint(QPainter::Antialiasing));
        painter.end();
        QVERIFY(Test::countPixels(image, fill) > 80);
        QVERIFY(Test::countPixels(image, ink, 30) > 20);
    }

    void sizesFollowTheRoom()
    {
        Rig photos;
        Rig plain(VeskBrowserCellStyle::Rectangle, {.mode = VKGVMode::Plain});
        const auto border = [](int inWidth, Rig& inRig) {
            return BItemPixmap::calculateBorderCorrection(QRectF(0, 0, inWidth, 10), &inRig.controller);
        };
        // In a plain browser the border grows with the width and doubles from 6 to 12 between 149
        // and 150. In a photo browser it is still 4 at 150.
        QCOMPARE((QList{border(84, plain), border(149, plain), border(150, plain), border(150, photos)}),
                 (QList{4, 6, 12, 4}));
        // Each side is limited on its own, without keeping proportions: 300 becomes 100 and 40
        // stays. A negative height turns into 30, while a width of 0 stays 0.
        QCOMPARE(BItemPixmap::fitSize({100, 100}, {300, 40}), QSize(100, 40));
        QCOMPARE(BItemPixmap::fitSize({100, 100}, {0, -4}), QSize(0, 30));
    }

    void backgroundBarFillsWholePixels()
    {
        VeskBrowserBackgroundBar bar;
        // The fractions are dropped and not rounded up: 100.7 by 20.9 fills 100 by 20 pixels, with
        // no half-covered edge.
        bar.resize(100.7, 20.9);
        QImage image = Test::filled({120, 30}, Qt::white);
        QPainter painter(&image);
        bar.paint(&painter, nullptr, nullptr);
        painter.end();
        QCOMPARE(Test::countPixels(image, QColor(51, 51, 51), 1), 100 * 20);
    }

    void resettingARecordKeepsItsLabelAndMarks()
    {
        // Sets the mark to off, against its default, so that a reset which cleared it too would be
        // noticed.
        BItemMetadataParams record{.rating = 4, .label = "Red", .video = true, .checked = false, .stackCount = 3};
        record.reset();
        // The fields not named here have their defaults, so rating, video and stack count must be
        // back at theirs. The extra parentheses keep the commas in the braces from splitting the
        // macro's argument.
        QVERIFY((record == BItemMetadataParams{.label = "Red", .checked = false}));
    }
};

} // namespace

VX_TEST_SUITE(ThumbnailTest)
#include "ThumbnailTest.moc"
