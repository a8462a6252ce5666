/*
 * Checks the push button with its styles, tab rows and notification badge, then the round icon
 * button, and how disabled controls treat the mouse. Looks are tested by counting pixels of a
 * palette colour in a grabbed image or a drag pixmap, with limits high enough that an edge or a
 * glyph does not reach them. The badge is a separate label that lives beside the button in its
 * parent, so its tests follow it through moving, hiding, disabling, a change of parent and
 * deletion on either side.
 */
#include <support/Input.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/buttons/VeskIconButton.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QSignalSpy>
#include <QWindow>

namespace {

class VeskButtonTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void paintsItsStyleAndBackgroundRole()
    {
        VeskButton button("Export");
        button.resize(120, 28);
        // The button has 120 by 28, or 3360, pixels, so more than 1000 of one exact colour can
        // only be its face.
        const auto faceShows = [&](VeskPalette::PaletteRole inRole) {
            const QColor color = VeskStyleTheme::instance().colorPalette().color(VeskPalette::Normal, inRole);
            return Test::countPixels(button.getDragPixmap().toImage(), color) > 1000;
        };

        QVERIFY(!faceShows(VeskPalette::AccentButtonBackground));
        button.setButtonStyle(VeskButton::LeftAndRightCapButtonAccentStyle);
        QVERIFY(faceShows(VeskPalette::AccentButtonBackground));
        // A role that is set explicitly wins over the one that the accent style brings.
        button.setBackgroundButtonRole(VeskPalette::GreenAccentButtonBackground);
        QVERIFY(faceShows(VeskPalette::GreenAccentButtonBackground));
    }

    void showsAnAmpersandAsItIs()
    {
        // The text is taken literally, with no shortcut marks: two ampersands are wider than one,
        // and one is wider than none.
        QVERIFY(VeskButton("Save && Close").sizeHint().width() > VeskButton("Save & Close").sizeHint().width());
        QVERIFY(VeskButton("Save & Close").sizeHint().width() > VeskButton("Save  Close").sizeHint().width());
    }

    void joinsTheShownButtonsOfARow()
    {
        QWidget strip;
        QList<VeskButton*> buttons(4);
        std::ranges::generate(buttons, [&] { return new VeskButton(&strip); });

        // The strip is never shown, so no button in it is visible. What counts is whether a button
        // was hidden explicitly, as this one is.
        buttons[1]->hide();
        VeskButton::updateTabButtonStyles(buttons, VeskButton::TabButtonStyle);
        QCOMPARE(buttons[0]->buttonStyle(), VeskButton::LeftCapTabButtonStyle);
        // A hidden button is left out of the row and gets both caps, while its neighbours join
        // across it.
        QCOMPARE(buttons[1]->buttonStyle(), VeskButton::LeftAndRightCapTabButtonStyle);
        QCOMPARE(buttons[2]->buttonStyle(), VeskButton::NoCapTabButtonStyle);
        QCOMPARE(buttons[3]->buttonStyle(), VeskButton::RightCapTabButtonStyle);

        buttons[2]->hide();
        buttons[3]->hide();
        VeskButton::updateTabButtonStyles(buttons, VeskButton::TabButtonStyle);
        // The one button left is both the first and the last of the row.
        QCOMPARE(buttons[0]->buttonStyle(), VeskButton::LeftAndRightCapTabButtonStyle);
    }

    void theBadgeFollowsTheCountAndTheButton()
    {
        QWidget window;
        window.resize(300, 100);
        VeskButton button("Inbox", &window);
        window.show();
        const QSignalSpy counts(&button, &VeskButton::notificationBadgeCountChanged);

        // A count given before the badge is enabled is dropped, without a signal.
        button.setNotificationBadgeCount(5);
        button.setNotificationBadgeEnabled(true);
        // At a count of 0 the label exists but stays hidden. The QPointer turns null when the
        // label is deleted, which the end of the test relies on.
        const QPointer<VeskLabel> badge = window.findChild<VeskLabel*>();
        QCOMPARE(button.notificationBadgeCount(), 0);
        QVERIFY(!badge->isVisible());

        button.setNotificationBadgeCount(12);
        // The button moves after the badge has appeared, so the badge has to follow it.
        button.move(40, 30);
        QCOMPARE(counts.size(), 1);
        QCOMPARE(badge->text(), "12");
        QVERIFY(badge->isVisible());
        QVERIFY(badge->geometry().contains(button.geometry().topRight()));
        // The badge covers this corner, yet the mouse still has to find the button there.
        QCOMPARE(window.childAt(button.geometry().topRight()), &button);

        const QColor accent =
            VeskStyleTheme::instance().colorPalette().color(VeskPalette::Normal, VeskPalette::AccentButtonBackground);
        // The count stands on a pill of its own, which reads alike over the button's edge and beside it.
        const QImage pill = badge->grab().toImage();
        QVERIFY(Test::countPixels(pill, accent) > 50);
        QVERIFY(pill.width() >= pill.height());
        // Rounded ends leave the corners free of the accent colour.
        for (const QPoint corner : {QPoint(0, 0), QPoint(pill.width() - 1, pill.height() - 1)})
            QVERIFY(pill.pixelColor(corner) != accent);
        // Near both ends and in the middle there must be some of it, so that the pill spans the
        // label's whole width.
        for (const int x : {2, pill.width() / 2, pill.width() - 3})
            QVERIFY(Test::countPixels(pill.copy(x, 0, 1, pill.height()), accent) > 0);
        // The digits have to stand out from the pill with a contrast of at least 3.
        QVERIFY(Test::strongestContrast(pill, accent) >= 3);
        // With the button disabled, the accent colour has to be gone from the badge altogether.
        button.setEnabled(false);
        QCOMPARE(Test::countPixels(badge->grab().toImage(), accent), 0);

        button.hide();
        QVERIFY(!badge->isVisible());
        button.show();
        QVERIFY(badge->isVisible());

        button.setNotificationBadgeEnabled(false);
        QVERIFY(!badge);
        QCOMPARE(button.notificationBadgeCount(), 0);
    }

    void theBadgeNeedsAParentAndEndsWithTheButton()
    {
        QWidget window;
        // The button is declared after the window, so it is destroyed before it even if the test
        // ends early, and the window does not delete it a second time.
        auto button = std::make_unique<VeskButton>("Inbox");
        button->setNotificationBadgeEnabled(true);
        // Without a parent there is no place for the badge, but the count is kept and appears once
        // the button gets one.
        button->setNotificationBadgeCount(3);
        QVERIFY(!button->grab().isNull());

        // The window is shown after this, since Qt hides a widget that changes its parent, and a
        // visible button is what makes the badge visible.
        button->setParent(&window);
        window.show();
        QVERIFY(window.findChild<VeskLabel*>()->isVisible());

        // Somebody else may delete the label, as it belongs to the window; the next count then has
        // to make a new one.
        delete window.findChild<VeskLabel*>();
        button->setNotificationBadgeCount(4);
        QCOMPARE(window.findChild<VeskLabel*>()->text(), "4");

        // The label is not the button's child, so the button has to take it along itself when it
        // ends.
        button.reset();
        QVERIFY(!window.findChild<VeskLabel*>());
    }

    void reportsADoubleClick()
    {
        VeskButton button;
        const QSignalSpy doubleClicks(&button, &VeskButton::buttonDoubleClicked);
        QTest::mouseDClick(&button, Qt::LeftButton);
        QCOMPARE(doubleClicks.size(), 1);
        // Besides sending its signal, a double click has to press the button as an ordinary press
        // does.
        QVERIFY(button.isDown());
    }

    void disabledControlsLetTheMouseThrough()
    {
        QWidget window;
        const QList<QWidget*> controls{new VeskButton("Button"), new VeskCheckBox("Box"), new VeskLabel("Label")};
        for (QWidget* control : controls) {
            control->setParent(&window);
            control->setEnabled(false);
            // QWidget::childAt passes over widgets that are transparent for the mouse, so null
            // means that a click at (4, 4) would reach the window.
            QCOMPARE(window.childAt(4, 4), nullptr);
            control->setEnabled(true);
            QCOMPARE(window.childAt(4, 4), control);
            // The controls lie in the same place, so each one makes way for the next.
            control->hide();
        }
    }

    void anIconButtonKnowsOneGlyphAndFlipsOnClick()
    {
        VeskIconButton button;
        // Names are told apart by case: this one is unknown and gives neither a glyph nor a text,
        // so the picture taken next is of the bare face.
        button.setIconStyle("Preview_Toggle", "Info");
        QVERIFY(button.text().isEmpty());
        const QImage blank = button.grab().toImage();
        button.setIconStyle("preview_toggle", "Info");
        QVERIFY(button.grab().toImage() != blank);
        QCOMPARE(button.toolTip(), "Info");

        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(button.isActivated());
    }

    void anIconButtonIsARoundFaceWithItsGlyphInTheMiddle()
    {
        const VeskColorPalette& colors = VeskStyleTheme::instance().colorPalette();
        const QColor face = colors.color(VeskPalette::Normal, VeskPalette::AlternateButtonBackground);
        VeskIconButton blank, button;
        button.setIconStyle("preview_toggle", "Info");

        // A drag shows the button as the window does.
        const QImage shown = button.grab().toImage();
        for (const QImage& image : {shown, button.getDragPixmap().toImage()}) {
            QVERIFY(Test::countPixels(image, face) > 40);
            // These points are the corners of a 12 pixel square; a round face leaves them free.
            for (const QPoint corner : {QPoint(0, 0), QPoint(11, 0), QPoint(0, 11), QPoint(11, 11)})
                QVERIFY(image.pixelColor(corner) != face);
        }
        // In the drag pixmap, the corner must be transparent and not merely of another colour.
        QCOMPARE(button.getDragPixmap().toImage().pixelColor(0, 0).alpha(), 0);

        // The two buttons differ only in the glyph, so the area where their pictures differ is the
        // glyph.
        const QRect ink = Test::differingArea(shown, blank.grab().toImage());
        QVERIFY2(ink.height() >= 6 && ink.width() >= 2, qPrintable(QDebug::toString(ink)));
        // QRectF gives the exact middle, while QRect rounds it to a whole pixel: for a width of 12
        // they give 6 and 5, too large a gap for a tolerance of 1.
        const QPointF offCentre = QRectF(ink).center() - QRectF(button.rect()).center();
        QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1, qPrintable(QDebug::toString(ink)));
    }

    void anIconButtonLightsUnderTheMouseAndDimsWhenDisabled()
    {
        const VeskColorPalette& colors = VeskStyleTheme::instance().colorPalette();
        const auto faceIn = [&](VeskIconButton& inButton, VeskPalette::PaletteGroup inGroup) {
            const QColor face = colors.color(inGroup, VeskPalette::AlternateButtonBackground);
            return Test::countPixels(inButton.grab().toImage(), face) > 40;
        };
        QWidget window;
        auto* button = new VeskIconButton(&window);
        button->move(20, 20);
        QVERIFY(Test::showAndActivate(window));
        QVERIFY(faceIn(*button, VeskPalette::Normal));
        // The button begins at (20, 20), so this point lies 6 pixels inside it. The move comes
        // through the window system, which is why the next line waits.
        QTest::mouseMove(window.windowHandle(), QPoint(26, 26));
        QTRY_VERIFY(button->underMouse());
        QVERIFY(faceIn(*button, VeskPalette::Highlighted));
        // The mouse is still over the button, so the disabled look has to win over the highlighted
        // one.
        button->setEnabled(false);
        QVERIFY(faceIn(*button, VeskPalette::Disabled));
    }

    void anIconButtonTakesItsStyleSheets()
    {
        VeskIconButton button;
        // The sheet carries placeholders for the theme colours, and they have to be replaced
        // before Qt can read it.
        button.setStyleSheet(QString(VeskIconButton::kStyleSheetIconActive)
                                 .replace("$THEME_ACCENT_COLOR", "#00ff00")
                                 .replace("$THEME_HEADER_BACKGROUND_COLOR", "black"));
        QVERIFY(Test::countPixels(button.grab().toImage(), Qt::green) > 50);
    }
};

} // namespace

VX_TEST_SUITE(VeskButtonTest)
#include "VeskButtonTest.moc"
