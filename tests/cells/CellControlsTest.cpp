/*
 * Drives the controls inside a browser cell, from names and stars to like buttons, label menus and
 * slots, and checks what they show and what they ask for. Most tests set up a Rig, call open(),
 * send mouse input and then read pixels, control state or rig.edits, where requested metadata
 * changes are logged. The log changes no metadata itself: stars wait for present() to bring a new
 * record, while like and label controls take on an accepted choice at once. The two tests of parts
 * returning to a scene put CountedPart in a bare QGraphicsScene, without a Rig.
 */
#include "CellInGrid.h"

#include <support/Input.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/cells/elements/BItemDynamicWidget.h>
#include <vxwidgets/cells/elements/BItemLabelControl2.h>
#include <vxwidgets/cells/elements/BItemLikeControls.h>
#include <vxwidgets/cells/elements/BItemRatingControl.h>
#include <vxwidgets/cells/elements/BItemText.h>
#include <vxwidgets/cells/elements/BItemWidget.h>
#include <vxwidgets/theme/VeskColorLabelColors.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QApplication>
#include <QFont>
#include <QGraphicsLinearLayout>
#include <QGraphicsScene>
#include <QMenu>
#include <QPalette>

#include <array>

namespace {

using Rig = Test::CellInGrid;
using VisibleType = VeskBrowserTheme::VisibleType;

// The tests look for both ends of this name, since eliding in the middle keeps the start and the
// extension.
const QString kLongName = "A name that is very much longer than any cell of this grid is wide.jpg";
constexpr QColor kTeal(0, 160, 160);

// Label provider for the menu tests. There is one shortcut for three entries, so the first entry
// alone gets a key, and "None" has no colour. The first of each pair is the label that is asked
// for, the second the text in the menu.
void offerLabels(QList<std::pair<QString, QString>>& outEntries, QList<QKeySequence>& outShortcuts, QList<QIcon>&,
                 QMap<QString, QColor>& outColors)
{
    outEntries = {{"Teal", "Make it teal"}, {"Olive", "Make it olive"}, {"None", "No label"}};
    outShortcuts = {QKeySequence(Qt::Key_6)};
    outColors = {{"Teal", kTeal}, {"Olive", Qt::darkYellow}};
}

/// A part that counts the geometries its layout gives it.
class CountedPart : public BItemWidget
{
public:
    // The tests compare widths with this 20: a part that is wider was given room by its layout and
    // does not merely sit at its minimum.
    CountedPart() { setMinimumSize(20, 20); }

    void setGeometry(const QRectF& inRect) override
    {
        // Counted ahead of the base call, so a placing counts even when the rectangle is the one
        // the part already has.
        ++placings;
        BItemWidget::setGeometry(inRect);
    }

    int placings = 0;
    /// What the part was told, and asked for, after its first polish.
    int polishes = 0;
    int notices = 0;
    int relayouts = 0;

protected:
    // Counts and does nothing more; unlike the other two overrides it does not call the base
    // version.
    void polishEvent() override { ++polishes; }
    void changeEvent(QEvent* inEvent) override
    {
        // Other kinds of change pass through uncounted, so a notice means a font or a palette and
        // nothing else.
        if (inEvent->type() == QEvent::FontChange || inEvent->type() == QEvent::PaletteChange)
            ++notices;
        BItemWidget::changeEvent(inEvent);
    }
    void updateGeometry() override
    {
        ++relayouts;
        BItemWidget::updateGeometry();
    }
};

/// Has the function run on the menu that is about to open, and closes it.
void whenMenuOpens(std::function<void(QMenu*)> inUse)
{
    // Call this before the click that opens the menu. The timer fires in the event loop that runs
    // while the menu is up, before the click returns, which is why callers may capture their
    // locals by reference.
    QTimer::singleShot(0, [inUse] {
        // With no menu open, the function is not run at all; a test notices that by the missing
        // entries or edits.
        if (const QPointer menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            inUse(menu);
            menu->close();
        }
    });
}

// Reads the glyphs in child order, which gives "★★☆☆☆" for a rating of 2. The cast is unchecked,
// so every child of the rating control has to be a BItemTextButton.
QString starsOf(const BItemRatingControl* inRating)
{
    QString stars;
    for (const QGraphicsItem* star : inRating->childItems())
        stars += static_cast<const BItemTextButton*>(star)->text();
    return stars;
}

// Wraps a constructor in a plain function, so that control classes without a common constructor
// type fit into one column of test data.
template <typename Control>
QGraphicsWidget* make(BrowserItem* inCell)
{
    return new Control(inCell, inCell);
}
using Maker = QGraphicsWidget* (*)(BrowserItem*);

// Each test that needs a rig builds its own, so no cell state passes between tests. The
// application's theme is shared, and a test that changes it has to put it back.
class CellControlsTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void elidesOnlyALongNameAndOffersItAsAToolTip()
    {
        Rig rig;
        rig.open();
        auto* text = rig.control<BItemText>();
        // text(false) is what the cell shows and text(true) the whole name. While the two agree
        // there is nothing to add, so hovering must not start the tool tip's timer.
        QCOMPARE(text->text(false), text->text(true));
        rig.hover(Rig::middle(text));
        QVERIFY(!rig.toolTipIsPending());
        rig.leave();

        // The model now answers with this name, but the cell does not ask until updateText(). The
        // shot then delivers pending layout requests and paints before the text is examined.
        rig.model.name = kLongName;
        rig.first->updateText(false);
        rig.shot();
        QVERIFY(text->isElided());
        QVERIFY(text->text(false).startsWith("A name") && text->text(false).endsWith(".jpg"));
        rig.hover(Rig::middle(text));
        QVERIFY(rig.toolTipIsPending());

        // One column in place of three widens the cell. The name must come back whole though
        // nobody sets it again, so the full text has to outlive the eliding.
        rig.controller.setNumColumns(1);
        rig.shot();
        QCOMPARE(text->text(false), kLongName);
    }

    void elidesANameJustWiderThanItsRoom_data()
    {
        // These names are easy to measure wrongly: adding up single letters misses ligatures and
        // kerning, and spaces at the end leave no ink.
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "IMG_0042.jpg";
        QTest::newRow("ligatures and kerning") << "ffi office AVAWA To.tif";
        QTest::newRow("spaces at the end") << "Trailing   ";
        QTest::newRow("one letter") << "W";
    }

    /// A name is shown whole exactly when eliding would leave it whole, at the edge of its room and on either side.
    void elidesANameJustWiderThanItsRoom()
    {
        QFETCH(QString, name);
        Rig rig;
        rig.open();
        const QFontMetrics metrics(BItemText(rig.first).font());
        // The control holds back six average character widths from its own width before it elides.
        // With an average of 7 and a name 80 wide, the slack is 42 and the widths tried below are
        // 121, 122 and 123.
        const int slack = metrics.averageCharWidth() * 6;
        const int advance = metrics.horizontalAdvance(name);
        for (const int room : {advance - 1, advance, advance + 1}) {
            // A new item for each room, so that nothing measured for one width can help with the
            // next.
            auto* text = new BItemText(rig.first, rig.first);
            text->setGeometry(QRectF(0, 0, slack + room, 20));
            text->setText(name, true, true);
            QCOMPARE(text->text(false), metrics.elidedText(name, Qt::ElideMiddle, room));
            delete text;
        }
    }

    void drawsTheOverrideInPlaceOfItsText()
    {
        Rig rig;
        rig.model.name = "Shown";
        rig.open();
        const QImage expected = rig.shot();

        rig.model.name = "Other";
        rig.first->updateText(true);
        // The two pictures must differ here, or the match after the override would prove nothing.
        QVERIFY(rig.shot() != expected);
        rig.first->setLabelOverride("Shown");
        QCOMPARE(rig.shot(), expected);
    }

    void textGivesUpItsRoomInANarrowCellAndGetsItBack()
    {
        Rig rig;
        rig.open();
        auto* text = new BItemText(rig.first, rig.first);
        // The text is offered the same 80 by 40 each time, so a different height can come only
        // from the width of the cell or from the font.
        const auto heightInCellOf = [&](int inWidth) {
            rig.first->setGeometry(0, 0, inWidth, 200);
            text->setGeometry(QRectF(0, 0, 80, 40));
            return text->size().height();
        };
        // The limit lies between these two widths: at 100 the text takes no height, at 101 it
        // takes one line of its font, not the 40 it was offered.
        QCOMPARE(heightInCellOf(100), 0);
        QCOMPARE(heightInCellOf(101), QFontMetrics(text->font()).height());

        // The height is measured once for each font, and again for a new one. A part hears of a font only once it
        // has been polished.
        Test::runUntilIdle();
        QFont larger = text->font();
        larger.setPointSizeF(larger.pointSizeF() * 2);
        text->setFont(larger);
        QCOMPARE(heightInCellOf(101), QFontMetrics(larger).height());
    }

    void textShowsADotForAColourLabel()
    {
        Rig rig;
        rig.open();
        auto* text = rig.control<BItemText>();
        const QColor blue = VeskColorLabelColors::checkedColors()["Blue"];
        // The label is in lower case while the table's key is "Blue": the case of a label must not
        // matter.
        text->setLabelColor("blue");
        QVERIFY(Test::countPixels(rig.shot(text), blue) > 15);
        text->setLabelColor({});
        QCOMPARE(Test::countPixels(rig.shot(text), blue), 0);
    }

    void inkFollowsTheApplicationsTheme()
    {
        Rig rig;
        rig.open({.rating = 5});
        // A failed check returns from the test at once, so the theme is restored by a guard and
        // not by a last line.
        const auto restore = qScopeGuard([] { Test::applyTheme(); });
        const QColor darkThemeInk = rig.theme->foregroundColor();
        Test::applyTheme("light");
        // Makes sure that the two themes differ in ink; otherwise a control stuck with the old
        // colour would pass the checks below.
        QVERIFY(rig.theme->foregroundColor() != darkThemeInk);
        QVERIFY(Test::countPixels(rig.shot(rig.control<BItemRatingControl>()), rig.theme->foregroundColor()) > 50);
        QCOMPARE(rig.control<BItemText>()->textColor(), rig.theme->foregroundColor());
    }

    void everyGlyphHasAShapeOfItsOwn()
    {
        Rig rig;
        rig.open();
        // Declared after the rig, so that it is destroyed before the cell it was built on.
        BItemTextButton button(rig.first);
        button.setButtonFont(VeskFont::extraLargeFont());

        QList<QImage> seen;
        // Each of these characters fits into a single QChar. One outside the basic plane would be
        // split into two halves by this loop.
        for (const QChar glyph : QStringLiteral("♡♥★☆☐☒↳↲⬛✕✖■□⤷⤶A")) {
            button.setText(glyph);
            button.resize(button.preferredSize());
            QImage image(30, 30, QImage::Format_RGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            button.paint(&painter, nullptr, nullptr);
            painter.end();
            // Of 900 pixels fewer than 880 may stay black, so a glyph needs more than 20 pixels of
            // ink. A missing one fails here, and one drawn like an earlier glyph fails in the next
            // check.
            QVERIFY2(Test::countPixels(image, Qt::black) < 30 * 30 - 20, qUtf8Printable(glyph));
            QVERIFY2(!seen.contains(image), qUtf8Printable(glyph));
            seen << image;
        }
    }

    void starsAskForARatingAndWaitForIt()
    {
        Rig rig;
        rig.open({.rating = 2});
        auto* rating = rig.control<BItemRatingControl>();
        // Children count from 0, so index 2 is the third star. The request is logged, yet two
        // stars stay lit until present() brings the new record, and the click must not select the
        // cell.
        rig.click(rating->childItems()[2]);
        QCOMPARE(rig.edits->take(), "rating 3");
        QCOMPARE(starsOf(rating), "★★☆☆☆");
        QVERIFY(!rig.first->selected());

        rig.present({.rating = 3});
        QCOMPARE(starsOf(rating), "★★★☆☆");
        // The third star now equals the rating, and clicking it again asks for 0, which clears the
        // rating.
        rig.click(rating->childItems()[2]);
        QCOMPARE(rig.edits->take(), "rating 0");

        QTest::mouseClick(rig.view.viewport(), Qt::RightButton, {}, Rig::middle(rating->childItems()[4]));
        QCOMPARE(rig.edits->take(), "");

        rig.present({});
        QCOMPARE(starsOf(rating), "☆☆☆☆☆");
    }

    void likeControls_data()
    {
        QTest::addColumn<Maker>("maker");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<QString>("asked");

        // A single button steps through the flags: from none to 2, then 1, then 0, and round to 2
        // again.
        const QString round = "flag 2, flag 1, flag 0, flag 2";
        // With a button for each flag, pressing the one that is already set clears it: the second
        // press of button 1 asks for 0, as does the last press of button 0.
        const QString toggles = "flag 2, flag 1, flag 0, flag 2, flag 0";
        QTest::newRow("one icon") << &make<BItemLikeControl> << QList{0, 0, 0, 0} << round;
        QTest::newRow("one glyph") << &make<BItemLikeControl2> << QList{0, 0, 0, 0} << round;
        QTest::newRow("two icons") << &make<BItemLikeDualControl> << QList{0, 1, 1, 0, 0} << toggles;
        QTest::newRow("two glyphs") << &make<BItemLikeDualControl2> << QList{0, 1, 1, 0, 0} << toggles;
        // The middle button clears here, so the dislike is button 2 and the third press, on button
        // 1, asks for 0.
        QTest::newRow("three icons") << &make<BItemUserFlagControl> << QList{0, 2, 1, 0, 0} << toggles;
    }
    void likeControls()
    {
        QFETCH(Maker, maker);
        QFETCH(QList<int>, buttons);
        QFETCH(QString, asked);

        Rig rig;
        // A null image that is set, which the model hands out in place of its synthetic photo.
        // With no selection band either, the changes seen around the control are its own.
        rig.model.picture = QImage();
        rig.theme->setShowSelectionBand(false);
        rig.open();
        QGraphicsWidget* control = maker(rig.first);
        control->setPos(60, 60);
        auto* like = dynamic_cast<BItemLikeState*>(control);
        like->setState(BItemMetadataParams::kNotSet);
        control->adjustSize();
        // A control without children is its own button: value() then falls back to the control
        // itself.
        const auto press = [&](int inButton) { rig.click(control->childItems().value(inButton, control)); };
        const auto look = [&] { return rig.shot().copy(QRect(control->scenePos().toPoint(), QSize(50, 25))); };

        QImage before = look();
        for (const int button : buttons) {
            press(button);
            // Puts the new look into before and compares the previous one with a fresh shot, so
            // each press must visibly change the control.
            QVERIFY(std::exchange(before, look()) != look());
        }
        QCOMPARE(rig.edits->take(), asked);

        const int state = like->state();
        rig.edits->answer = kVXErrorCancelled;
        // Every list of buttons ends with 0, so the pointer already rests on this button and
        // hovering cannot alter the look. The refused request is still logged, but neither state
        // nor picture may follow it.
        press(0);
        QCOMPARE(rig.edits->log.size(), 1);
        QCOMPARE(like->state(), state);
        QCOMPARE(look(), before);
    }

    void labelMenuListsTheHostsLabelsAndAsksForTheChosenOne()
    {
        Rig rig;
        rig.open({.label = "Teal"});
        rig.first->setLabelOptions(offerLabels);
        auto* swatch = rig.control<BItemLabelControl2>();
        QVERIFY(Test::countPixels(rig.shot(swatch), kTeal) > 30);

        QStringList entries;
        whenMenuOpens([&](QMenu* inMenu) {
            for (const QAction* action : inMenu->actions())
                entries << action->text() + action->shortcut().toString() + (action->isChecked() ? "*" : "");
            inMenu->actions()[1]->trigger();
        });
        rig.click(swatch);
        // Each entry is text, shortcut and a star if checked: "Make it teal" with key 6 and the
        // cell's present label gives "Make it teal6*".
        QCOMPARE(entries, (QStringList{"Make it teal6*", "Make it olive", "No label"}));
        QCOMPARE(rig.edits->take(), "label Olive");
        QCOMPARE(swatch->color(), Qt::darkYellow);
        // The menu must be gone once the click is done, or each use would leave one behind under
        // the view.
        QVERIFY(!rig.view.findChild<QMenu*>());

        // "None" is asked for as an empty label, not by its name, and the swatch goes back to the
        // empty box.
        whenMenuOpens([](QMenu* inMenu) { inMenu->actions()[2]->trigger(); });
        rig.click(swatch);
        QCOMPARE(rig.edits->take(), "label ");
        QCOMPARE(swatch->text(), "□");

        whenMenuOpens([&](QMenu* inMenu) {
            // The cell moves on to another photo while the menu is open. The choice was meant for
            // the former photo, so it must not be asked for on the new one.
            rig.first->configure(rig.controller.usedCells().back()->modelItem(), true);
            inMenu->actions()[1]->trigger();
        });
        rig.click(swatch);
        QCOMPARE(rig.first->getCacheKey(), rig.controller.usedCells().back()->getCacheKey());
        QCOMPARE(rig.edits->take(), "");
    }

    void labelButtonSurvivesHavingNoProviderAndBeingDeletedUnderItsMenu()
    {
        Rig rig;
        rig.open({.label = "Teal"});
        // A QPointer turns null when its object is deleted, which is what the last check looks
        // for.
        const QPointer swatch = rig.control<BItemLabelControl2>();
        rig.click(swatch.data());
        QCOMPARE(rig.edits->take(), "");

        rig.first->setLabelOptions(offerLabels);
        whenMenuOpens([&](QMenu*) {
            // Without a left label the refreshed cell drops the swatch while the swatch's own
            // click is still waiting for the menu, so the code after the menu must not touch it.
            rig.theme->setLeftLabel(VeskBrowserLabelType::None);
            rig.first->refreshCellStyle();
        });
        rig.click(swatch.data());
        QVERIFY(!swatch);
    }

    void slotKeepsItsControlsUntilItsTypeChanges()
    {
        Rig rig;
        rig.open();
        BItemDynamicWidget slot;
        slot.configure(rig.first);
        slot.initialize(VeskBrowserLabelType::Name, VisibleType::OnHover);
        QVERIFY(!slot.requiresStretch());

        slot.initialize(VeskBrowserLabelType::Rating, VisibleType::OnHover);
        const QList<QGraphicsItem*> controls = slot.childItems();
        QCOMPARE(controls.size(), 3);
        QVERIFY(slot.requiresStretch());
        // Only the visibility differs from the call before, so the very same control objects must
        // remain, not equal new ones.
        slot.initialize(VeskBrowserLabelType::Rating, VisibleType::Always);
        QCOMPARE(slot.childItems(), controls);

        slot.initialize(VeskBrowserLabelType::None, VisibleType::OnHover);
        QVERIFY(slot.childItems().isEmpty() && !slot.isVisible());
    }

    /// A cell leaves the scene when it scrolls away and comes back laid out for another photo. The scene then polishes
    /// its parts again and tells each that it is shown, which it has been all along: that is no reason to lay the cell
    /// out once more. A part that really comes into view still gets its room.
    void aPartThatComesBackIntoTheSceneIsNotLaidOutAgain()
    {
        // The scene is declared before the cell, so the cell is destroyed first and takes itself
        // out. The other way round, the scene would delete an item that lives on the stack.
        QGraphicsScene scene;
        QGraphicsWidget cell;
        auto* layout = new QGraphicsLinearLayout(&cell);
        auto* first = new CountedPart;
        auto* second = new CountedPart;
        layout->addItem(first);
        layout->addItem(second);
        cell.resize(200, 40);
        scene.addItem(&cell);
        Test::runUntilIdle();
        QVERIFY(first->geometry().width() > 20);

        scene.removeItem(&cell);
        scene.addItem(&cell);
        layout->invalidate();
        layout->activate();
        // The layout has just been brought up to date by hand, so any placing counted from here on
        // is due to the return into the scene.
        first->placings = 0;
        Test::runUntilIdle();
        QCOMPARE(first->placings, 0);

        second->hide();
        Test::runUntilIdle();
        QCOMPARE(first->geometry().width(), layout->contentsRect().width());
        second->show();
        Test::runUntilIdle();
        QVERIFY(second->geometry().width() > 20);
        QCOMPARE(first->geometry().width(), second->geometry().width());
    }

    /// Coming back, a cell's parts hear again of the font and palette they have, are polished again and are shown
    /// again, down to those inside a hidden one. None of that is news, and none of it may cost a part its laid-out
    /// text or its place; what really changed while the cell was away still reaches every part.
    void aPartThatComesBackIntoTheSceneIsToldOnlyWhatChanged_data()
    {
        QTest::addColumn<bool>("ownFont");
        QTest::newRow("a font of its own") << true;
        // Parts with the application's font hear of it first when they come back.
        QTest::newRow("the application's font") << false;
    }
    void aPartThatComesBackIntoTheSceneIsToldOnlyWhatChanged()
    {
        QFETCH(bool, ownFont);
        QGraphicsScene scene;
        QGraphicsWidget cell;
        auto* layout = new QGraphicsLinearLayout(&cell);
        auto* row = new CountedPart;
        auto* rowLayout = new QGraphicsLinearLayout(row);
        auto* inRow = new CountedPart;
        auto* hidden = new CountedPart;
        auto* inHidden = new CountedPart;
        // This part has a parent but no layout: it is reached through its hidden parent alone.
        inHidden->setParentItem(hidden);
        rowLayout->addItem(inRow);
        rowLayout->addItem(hidden);
        layout->addItem(row);
        hidden->hide();
        if (ownFont)
            cell.setFont(VeskFont::smallFont());
        cell.resize(200, 40);
        scene.addItem(&cell);
        Test::runUntilIdle();
        const std::array parts{row, inRow, hidden, inHidden};
        // Reads a counter of all four parts in the order of the array and sets it back to 0, so
        // each call reports what happened since the last one. The calls just below throw away the
        // counts of the setup.
        const auto told = [&](int CountedPart::*inCount) {
            QStringList counts;
            for (CountedPart* part : parts)
                counts << QString::number(std::exchange(part->*inCount, 0));
            return counts.join(' ');
        };
        told(&CountedPart::polishes);
        told(&CountedPart::notices);
        told(&CountedPart::relayouts);

        scene.removeItem(&cell);
        scene.addItem(&cell);
        Test::runUntilIdle();
        QCOMPARE(told(&CountedPart::polishes), "0 0 0 0");
        QCOMPARE(told(&CountedPart::notices), "0 0 0 0");
        QCOMPARE(told(&CountedPart::relayouts), "0 0 0 0");

        QFont larger = VeskFont::smallFont();
        larger.setPixelSize(larger.pixelSize() + 6);
        scene.removeItem(&cell);
        cell.setFont(larger);
        QPalette palette = cell.palette();
        palette.setColor(QPalette::Text, kTeal);
        cell.setPalette(palette);
        scene.addItem(&cell);
        Test::runUntilIdle();
        for (CountedPart* part : parts) {
            QCOMPARE(part->font(), larger);
            QCOMPARE(part->palette().color(QPalette::Text), kTeal);
        }
        // One notice for the font and one for the palette, in the hidden parts too. A third would
        // mean that the return had repeated old news.
        QCOMPARE(told(&CountedPart::notices), "2 2 2 2");

        // inHidden was not hidden itself, so showing its parent is enough to make it visible.
        hidden->show();
        Test::runUntilIdle();
        QVERIFY(hidden->geometry().width() > 20 && inHidden->isVisible());
        QCOMPARE(inRow->geometry().width(), hidden->geometry().width());
    }

    void slotShowsItsControls_data()
    {
        using enum VeskBrowserLabelType;
        QTest::addColumn<VeskBrowserLabelType>("type");
        QTest::addColumn<VisibleType>("when");
        QTest::addColumn<BItemMetadataParams>("record");
        QTest::addColumn<bool>("atRest");

        using Record = BItemMetadataParams;
        // "Always" does not bring out empty stars at rest, while it does bring out an unset flag
        // further down.
        QTest::newRow("no stars") << Rating << VisibleType::Always << Record{} << false;
        QTest::newRow("stars") << Rating << VisibleType::OnHover << Record{.rating = 1} << true;
        QTest::newRow("only a label") << Rating << VisibleType::OnHover << Record{.label = "Red"} << true;
        QTest::newRow("no flag") << Like << VisibleType::OnHover << Record{} << false;
        QTest::newRow("no flag, always") << Like << VisibleType::Always << Record{} << true;
        QTest::newRow("disliked") << Like << VisibleType::OnHover << Record{.userFlag = 1} << true;
        QTest::newRow("text on hover") << Name << VisibleType::OnHover << Record{} << false;
        QTest::newRow("text at rest") << Name << VisibleType::AtRest << Record{} << true;
    }
    void slotShowsItsControls()
    {
        QFETCH(VeskBrowserLabelType, type);
        QFETCH(VisibleType, when);
        QFETCH(BItemMetadataParams, record);
        QFETCH(bool, atRest);

        Rig rig;
        rig.open();
        BItemDynamicWidget slot;
        slot.configure(rig.first);
        slot.initialize(type, when);
        slot.setStyle(rig.theme.get());
        slot.setMetadata(record);
        const QGraphicsItem* control = slot.childItems().front();
        // The first argument is the pointer's presence, the second whether controls are allowed at
        // all. Each call leaves the slot in that state for the checks that follow it.
        const auto shows = [&](bool inHovered, bool inAllowed) {
            rig.first->setHovering(inHovered);
            slot.updateControlVisibility(false, inAllowed);
            return control->isVisible();
        };

        const bool isText = type == VeskBrowserLabelType::Name;
        QCOMPARE(shows(false, true), atRest);
        QVERIFY(shows(true, true));
        // A control that shows keeps the click from the cell, but text lets it through so that
        // clicking a name still selects. Once controls are disallowed, text alone stays visible
        // and no click is held back.
        QCOMPARE(slot.ignoreMouseClick(Rig::middle(control)), !isText);
        QCOMPARE(shows(true, false), isText);
        QVERIFY(!slot.ignoreMouseClick(Rig::middle(control)));
    }
};

} // namespace

VX_TEST_SUITE(CellControlsTest)
#include "CellControlsTest.moc"
