/*
 * Checks several kinds of grid cell by what they draw, which controls they hold and which calls
 * reach their edit handler. Usually a test sets up the rig's model, calls open() so that first can
 * be used, changes the cell or theme, and then compares pictures from shot() or reads the recorded
 * calls with edits->take(). Reading them also empties the log, so each comparison covers only what
 * happened since the last one. The group tests share showGroup, which opens the rig itself and
 * turns its first cell into a header. The tiny-cell test uses a CellBench, where one photo is
 * placed at two sizes.
 */
#include "CellInGrid.h"

#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/browser/model/VeskBrowserModelItems.h>
#include <vxwidgets/cells/elements/BItemIconControl.h>
#include <vxwidgets/cells/elements/BItemPixmap.h>
#include <vxwidgets/cells/elements/BItemText.h>
#include <vxwidgets/cells/elements/BItemTextButton.h>
#include <vxwidgets/cells/kinds/VeskListBrowserItem.h>
#include <vxwidgets/cells/kinds/VeskSimilarGroupBrowserItem.h>
#include <vxwidgets/theme/VeskColorLabelColors.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QAbstractButton>
#include <QGraphicsLinearLayout>
#include <QGraphicsProxyWidget>
#include <QGraphicsSceneEvent>

namespace {

using Rig = Test::CellInGrid;

// One column makes each photo a full row, so the icon can be found by its distance from the right
// end of the first cell.
struct ListRig : Rig
{
    ListRig()
        : Rig(VeskBrowserCellStyle::PresetList,
              {.photos = 2, .columns = 1, .size = {240, 300}, .mode = VKGVMode::Presets})
    {
    }

    // A point 9 in from the right end and 16 down, in scene coordinates. For a row 200 wide at the
    // scene's origin it is (191, 16). icon() uses the same point as a position in the picture, so
    // scene and picture must coincide.
    QPoint onIcon() const { return first->mapToScene(first->size().width() - 9, 16).toPoint(); }
    /// The right end of the row.
    QImage icon() { return shot().copy(QRect(onIcon() - QPoint(9, 9), QSize(16, 18))); }
};

// Holds for any single colour, because the top left pixel serves as the reference. A 16 x 18 icon
// is blank only when all 288 pixels match it.
bool isBlank(const QImage& inImage)
{
    return Test::countPixels(inImage, inImage.pixelColor(0, 0)) == inImage.width() * inImage.height();
}

/// Makes the rig's cell the header of a group of five photos, of which two are marked.
VXRef<VeskBrowserModelItem> showGroup(Rig& ioRig)
{
    const VXRef<VeskBrowserModelItem> group = makeRef<VeskBrowserModelItemSimilarGroup>();
    // The %1 is a literal part of the label. A caption that passed the label through QString::arg
    // would replace it, and the tests expect it back unchanged.
    group->setLabel("Gulls %1");
    for (int number = 0; number < 5; ++number) {
        const auto photo = makeRef<VeskBrowserModelItemFile>();
        photo->setKey(ioRig.model.photoKey(number));
        group->addChild(photo.get());
    }
    group->setElementEnabled(VeskSimilarGroupBrowserItem::DeleteAllElement, true);
    // Marks go by photo key, so the children above must carry keys from this same model. Photos 1
    // and 4 are both among 0 to 4, which gives 2 of 5.
    ioRig.model.marked = {ioRig.model.photoKey(1), ioRig.model.photoKey(4)};

    ioRig.open();
    ioRig.first->configure(group.get(), true);
    ioRig.first->setGeometry(0, 300, 620, 30);
    // The picture is dropped. The call makes the header draw itself with its new item and size
    // before the callers look at its buttons.
    ioRig.shot();
    return group;
}

class GridKindsTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void rectangleBackgroundTellsOfLabelAndStack()
    {
        Rig rig;
        rig.open();
        const auto background = [&](const BItemMetadataParams& inRecord) {
            // The picture covers the view and not just the cell, so the cell's position is added.
            // One pixel in from the corner lies on background, clear of the photo.
            return rig.present(inRecord).pixelColor(rig.first->pos().toPoint() + QPoint(1, 1));
        };
        const QColor plain = rig.theme->backgroundColor();
        const QColor red = VeskColorLabelColors::checkedColors()["Red"];

        // The tint is one fifth label colour over four fifths background. With a background red of
        // 40 and a label red of 200 that gives 32 + 40 = 72. The tolerance takes up rounding to
        // whole channel values.
        QVERIFY(qAbs(background({.label = "Red"}).red() - (plain.red() * 0.8 + red.red() * 0.2)) < 2);
        QCOMPARE(background({.label = "None"}), plain);
        QCOMPARE(background({.label = "Mauve"}), plain);
        QCOMPARE(background({.stackCount = 3}), plain);
        // A stack count alone leaves the background plain; it takes a position within the stack as
        // well to bring the expanded colour.
        QCOMPARE(background({.stackCount = 3, .stackPosition = 1}), rig.theme->expandedStackBackgroundColor());

        rig.theme->setTintWithColorLabels(false);
        QCOMPARE(background({.label = "Red"}), plain);
    }

    void rectangleGainsAndLosesItsCheckBox()
    {
        Rig rig;
        rig.open();
        const QImage without = rig.shot();

        rig.first->setCheckboxEnabled(true);
        auto* box = rig.control<BItemIconControl>();
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->geometry().topRight(), rig.control<BItemPixmap>()->pixmapRect().topRight());
        rig.first->setCheckboxEnabled(false);
        // Taking the box away must restore the cell to the pixel, with no gap left in the layout.
        QCOMPARE(rig.shot(), without);

        rig.first->setCheckboxEnabled(true);
        // The box was removed in between, so the earlier pointer must not be used again and the
        // control is looked up afresh.
        box = rig.control<BItemIconControl>();
        rig.click(box);
        QCOMPARE(box->iconCode(), BrowserIconCode::CheckMarkOff);
        rig.click(box);
        QCOMPARE(box->iconCode(), BrowserIconCode::CheckMarkOn);
        QCOMPARE(rig.edits->take(), QString("setChecked %1: 0, setChecked %1: 1").arg(rig.key()));

        // Without a handler nobody can carry out the change, so the box must keep showing the old
        // state.
        rig.first->setEditHandler(nullptr);
        rig.click(box);
        QCOMPARE(box->iconCode(), BrowserIconCode::CheckMarkOn);
    }

    void rectangleOffersRotationOnHover()
    {
        Rig rig;
        rig.open();
        // Other text buttons may be among the cell's controls, so only those labelled with one of
        // the two arrows are kept, in their original order. The first rotates with 0, the second
        // with 1.
        auto buttons = rig.controls<BItemTextButton>();
        buttons.removeIf(
            [](const BItemTextButton* inButton) { return !QStringLiteral("⤷⤶").contains(inButton->text()); });
        QCOMPARE(buttons.size(), 2);
        QVERIFY(!buttons[0]->isVisible());

        rig.hover(Rig::middle(rig.first));
        for (const BItemTextButton* button : buttons)
            rig.click(button);
        QCOMPARE(rig.edits->take(), QString("rotate %1: 0, rotate %1: 1").arg(rig.key()));
        QVERIFY(!rig.first->selected());

        rig.leave();
        // Hidden buttons must give their area back, or clicks there would no longer select the
        // cell.
        QVERIFY(!rig.first->ignoreMouseClick(Rig::middle(buttons[0])));
    }

    void rectangleDrawsBadgesUnlessTheThemeForbids()
    {
        Rig rig;
        rig.open();
        const QImage plain = rig.shot();
        QVERIFY(rig.present({.originalAvailable = true}) != plain);
        rig.theme->setShowEditBadges(false);
        // The record still says that an original is available, so a match with the plain picture
        // shows that the theme alone suppresses the badge. The cell has to be refreshed to take up
        // the setting.
        rig.first->refreshCellStyle();
        QCOMPARE(rig.shot(), plain);
    }

    void tinyCellsShowOnlyTheirPicture_data()
    {
        QTest::addColumn<VeskBrowserCellStyle>("style");
        QTest::newRow("rectangle") << VeskBrowserCellStyle::Rectangle;
        QTest::newRow("recent") << VeskBrowserCellStyle::Recent;
    }
    void tinyCellsShowOnlyTheirPicture()
    {
        QFETCH(VeskBrowserCellStyle, style);
        Test::CellBench bench(style);
        const auto photo = bench.item("Gull.jpg");
        bench.place(photo);
        const QImage roomy = bench.render();
        QCOMPARE(bench.controls<BItemText>().size(), 1);

        bench.place(photo, {}, {120, 120});
        bench.render();
        QVERIFY(bench.controls<BItemText>().isEmpty());
        // Of the 120 available at most 4 go to margins, so the picture takes over the room of the
        // missing label.
        QVERIFY(bench.controls<BItemPixmap>().front()->size().height() >= 116);

        bench.place(photo);
        QCOMPARE(bench.render(), roomy);
    }

    void listHeartShowsOnHoverAndTogglesTheFavourite()
    {
        ListRig rig;
        rig.open();
        QVERIFY(!rig.theme->showSelectionBand());
        QVERIFY(isBlank(rig.icon()));

        rig.hover(rig.onIcon());
        const QImage empty = rig.icon();
        QVERIFY(!isBlank(empty));
        rig.click(rig.onIcon());
        // The model keeps favourites in the same list as marks, under the key of the cell.
        QVERIFY(rig.model.marked.contains(rig.first->getCacheKey()));
        QVERIFY(!rig.first->selected());
        QVERIFY(rig.icon() != empty);

        rig.leave();
        // The heart of a favourite stays after the pointer has gone, whereas that of another row
        // shows only on hover.
        QVERIFY(!isBlank(rig.icon()));
    }

    void listRowRecycledForACategoryHasAnArrowAndNoHeart()
    {
        ListRig rig;
        rig.open();
        // Establishes that the heart claims this spot before the row is reused. The last check
        // then proves that configure() dropped the claim along with the heart.
        QVERIFY(rig.first->ignoreMouseClick(rig.onIcon()));

        const auto category = makeRef<VeskBrowserModelItemPresetCategory>();
        category->setKey(rig.model.addPhotoFolder(1));
        rig.first->configure(category.get(), true);
        QVERIFY(!isBlank(rig.icon()));
        QVERIFY(!isBlank(rig.shot(rig.control<BItemText>())));
        QVERIFY(!rig.first->ignoreMouseClick(rig.onIcon()));
    }

    void listRowWithAnotherThemeStaysEmpty()
    {
        Rig rig;
        rig.open();
        QGraphicsLinearLayout layout;
        VeskListBrowserItem row(rig.first, rig.theme.get(), &layout);
        row.init(nullptr);
        row.setGeometry({0, 0, 200, 30});
        row.updateText(true);
        // A null painter will do only because a row with a theme of another style must return
        // before it draws.
        row.paint(nullptr);
        QGraphicsSceneHoverEvent hover;
        row.hoverEnterEvent(&hover);

        int height = 0;
        QVERIFY(!row.getFixedHeight(height) && !row.ignoreMouseClick({190, 10}));
        QCOMPARE(layout.count(), 0);
    }

    void bannerCentresItsLabelOnABand()
    {
        Rig rig;
        // The banner goes into the model before open(), so that the first cell is created for it.
        rig.model.addBanner(0, 30);
        rig.open();
        rig.first->modelItem()->setLabel("Morning");
        const QImage band = rig.shot(rig.first);
        const int third = band.width() / 3;
        QCOMPARE(band.pixelColor(2, 2), VeskStyleTheme::instance().paneBackgroundColor(VeskPalette::Normal));
        // With a band 300 wide a third is 100. The left strip covers 2 to 101, the right one 200
        // to 297, and the text must lie wholly between them. The margin of 2 keeps the band's
        // border out.
        QVERIFY(isBlank(band.copy(2, 2, third, 26)) && isBlank(band.copy(2 * third, 2, third - 2, 26)));
        QVERIFY(!isBlank(band.copy(third, 2, third, 26)));
    }

    void groupHeaderCountsMarksAndFollowsItsElements()
    {
        Rig rig;
        const auto group = showGroup(rig);
        const auto* header = qobject_cast<VeskSimilarGroupBrowserItem*>(rig.first->implementation());
        QCOMPARE(header->caption(*group), "Gulls %1 | 2 of 5 Marked");

        const auto buttons = [&] {
            QStringList texts;
            for (const QGraphicsProxyWidget* proxy : rig.controls<QGraphicsProxyWidget>()) {
                const auto* button = qobject_cast<QAbstractButton*>(proxy->widget());
                // A disabled button is written in parentheses, so one string checks order, texts
                // and enabled states together.
                texts << (button->isEnabled() ? button->text() : '(' + button->text() + ')');
            }
            return texts.join(", ");
        };
        QCOMPARE(buttons(), "(New Subfolder), Delete All, (Delete Marked), Skip Group");
        QCOMPARE(rig.controls<QGraphicsProxyWidget>().last()->geometry().right(), rig.first->size().width());

        rig.first->setElementEnabled(VeskSimilarGroupBrowserItem::DeleteMarkedElement, true);
        rig.first->setElementMode(VeskSimilarGroupBrowserItem::DeleteMarkedElement,
                                  VeskSimilarGroupBrowserItem::kRejectMode);
        QCOMPARE(buttons(), "(New Subfolder), Delete All, Reject Marked, Skip Group");
    }

    void groupButtonsActLaterAndOnlyOnAFinishedClick()
    {
        Rig rig;
        const auto group = showGroup(rig);
        const auto proxies = rig.controls<QGraphicsProxyWidget>();
        const auto delivered = [&] {
            // Delivers only the queued calls waiting for the header, then reads the log. A
            // button's action is such a call and stays invisible until this runs.
            QCoreApplication::sendPostedEvents(rig.first->implementation(), QEvent::MetaCall);
            return rig.edits->take();
        };

        const QPoint onDeleteAll = Rig::middle(proxies[1]);
        // The press lands on the button but the release 60 further down, outside a header only 30
        // high, so it is no click.
        Test::dragMouse(rig.view.viewport(), onDeleteAll, onDeleteAll + QPoint(0, 60));
        QCOMPARE(delivered(), "");

        // Enables the two buttons that start out disabled, so that four clicks give four entries.
        for (const int element : {1, 2})
            rig.first->setElementEnabled(element, true);
        for (const QGraphicsProxyWidget* proxy : proxies)
            rig.click(proxy);
        QCOMPARE(delivered(), "newSubfolder Gulls %1, deleteAll Gulls %1, deleteMarked Gulls %1, skipGroup Gulls %1");

        // The click has only queued its action, hence the empty log. Taking the item away before
        // delivery must cancel it, or the action would reach a cell with no group.
        qobject_cast<QAbstractButton*>(proxies[1]->widget())->click();
        QCOMPARE(rig.edits->take(), "");
        rig.first->setModelItem(nullptr);
        QCOMPARE(delivered(), "");
    }
};

} // namespace

VX_TEST_SUITE(GridKindsTest)
#include "GridKindsTest.moc"
