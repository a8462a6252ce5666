/*
 * Plays both user and host to a crop options bar and checks what it shows and which signals it
 * emits. Bar, the subclass used here, connects the signals to a SignalLog, whose take() returns
 * the entries gathered since the previous take() as one comma-separated string. A test acts on a
 * child widget or menu entry, takes the log, then looks at the widgets' state; a setter that must
 * stay silent is followed by a comparison with an empty string. Each test builds its own bar,
 * while the theme and the platform reach beyond it and are therefore changed through scoped
 * objects.
 */
#include <support/Input.h>
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/choices/VeskComboBox.h>
#include <vxwidgets/controls/choices/VeskLabeledComboWidget.h>
#include <vxwidgets/controls/choices/VeskLabeledPopupMenuButton.h>
#include <vxwidgets/controls/fields/VeskDoubleLineEdit.h>
#include <vxwidgets/controls/fields/VeskIntLineEdit.h>
#include <vxwidgets/controls/popups/VeskPopupButton.h>
#include <vxwidgets/controls/popups/VeskPopupMenuButton.h>
#include <vxwidgets/controls/sliders/VeskSteppedPopupSliderDoubleEditWidget.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/tools/crop/VeskCropOptionsBar.h>
#include <vxwidgets/tools/crop/VeskTransformButtons.h>

#include <vxcore/platform/VXQtSysInfo.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

using namespace Test;

struct Bar : VeskCropOptionsBar
{
    Bar()
    {
        // The label starts the log entry and the signal's argument, if it has one, follows it:
        // "type 5" for a choice, plain "apply" for a click. These connections are made once the
        // base bar is complete, so nothing emitted while it was being built is recorded.
        // presetChangedSignal is not among them; the preset test connects to it itself.
        log.watch(this, &Bar::overlayTypeChangedSignal, "type");
        log.watch(this, &Bar::overlayAutoHideChangedSignal, "autoHide");
        log.watch(this, &Bar::overlayFlipHorizontalChangedSignal, "flipH");
        log.watch(this, &Bar::overlayFlipVerticalChangedSignal, "flipV");
        log.watch(this, &Bar::dimensionUnitsChangedSignal, "units");
        log.watch(this, &Bar::resolutionUnitsChangedSignal, "resolutionUnits");
        log.watch(this, &Bar::widthChangedSignal, "width");
        log.watch(this, &Bar::unitsChangingSignal, "unitsChanging");
        log.watch(this, &Bar::resolutionChangingSignal, "resolutionChanging");
        log.watch(this, &Bar::resolutionUnitsChangingSignal, "resolutionUnitsChanging");
        log.watch(this, &Bar::autoCropSignal, "autoCrop");
        log.watch(this, &Bar::levelClickedSignal, "level");
        log.watch(this, &Bar::rotateDocumentCWClickedSignal, "cw");
        log.watch(this, &Bar::applyClickedSignal, "apply");
        log.watch(this, &Bar::cancelClickedSignal, "cancel");
        log.watch(this, &Bar::generateClickedSignal, "generate");
        log.watch(this, &Bar::heightChangedSignal, "height");
        log.watch(this, &Bar::flipWidthHeightClickedSignal, "swap");
        log.watch(this, &Bar::resolutionChangedSignal, "resolution");
        log.watch(this, &Bar::angleChangingSignal, "angleChanging");
        log.watch(this, &Bar::angleChangedSignal, "angle");
        log.watch(this, &Bar::rotateDocumentCCWClickedSignal, "ccw");
        log.watch(this, &Bar::resetClickedSignal, "reset");
    }

    // The search goes through all descendants and needs both the object name and the type to
    // match, otherwise the result is null. The object names are therefore part of what these tests
    // rely on, and renaming a widget means changing them here as well.
    template <typename Widget = QWidget>
    Widget* child(const char* inName) const
    {
        return findChild<Widget*>(inName);
    }

    // Looks only at the top level of the overlay menu and compares the whole text, so a changed
    // caption gives null.
    QAction* entry(const QString& inText) const
    {
        for (QAction* each : overlayMenu()->actions()) {
            if (each->text() == inText)
                return each;
        }
        return nullptr;
    }

    // Sends a real press and release to the middle of the button, so the path from mouse event to
    // bar signal is covered, not just the signal connection.
    void click(const char* inName) const
    {
        auto* button = child<QAbstractButton>(inName);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    SignalLog log;
};

class CropOptionsBarTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void overlayChoiceChecksItAndEnablesTheFlipsItCanTake()
    {
        Bar bar;
        QAction* spiral = bar.entry("Golden Spiral");
        QAction* flipH = bar.entry("Flip Overlay Horizontal");
        QAction* flipV = bar.entry("Flip Overlay Vertical");
        // Qt does not flip the mark of an entry that is not checkable when it is triggered, so the
        // check mark seen below must come from the bar.
        QVERIFY(!spiral->isCheckable());
        QVERIFY(flipH->isEnabled() && flipV->isEnabled());

        // Looking at the mark after trigger() could not tell whether it was set before or after
        // the signal. The flag takes its value inside the emission, so a listener that asks the
        // bar at that moment is known to find the new choice.
        bool checkedBeforeSignal = false;
        connect(&bar, &Bar::overlayTypeChangedSignal, &bar, [&] { checkedBeforeSignal = spiral->isChecked(); });
        spiral->trigger();
        QCOMPARE(bar.log.take(), "type 5");
        QVERIFY(checkedBeforeSignal);
        QCOMPARE(bar.child<VeskLabeledPopupMenuButton>("mOverlayMenuPopup")->text(), "Golden Spiral");
        QVERIFY(flipH->isEnabled() && flipV->isEnabled());

        bar.entry("Triangles")->trigger();
        QCOMPARE(bar.log.take(), "type 3");
        QVERIFY(!spiral->isChecked());
        // Triangles can be flipped vertically but not horizontally, whereas Golden Spiral above
        // kept both entries enabled.
        QVERIFY(!flipH->isEnabled() && flipV->isEnabled());

        // A type without an entry unchecks them all and keeps the last name on the button.
        bar.setOverlayTypeAndBlockSignals(RUXCropOverlayType(42));
        QCOMPARE(bar.log.take(), "");
        for (const char* name : {"Rule of Thirds", "Grid", "Diagonal", "Triangles", "Golden Ratio", "None"})
            QVERIFY(!bar.entry(name)->isChecked());
        QCOMPARE(bar.child<VeskLabeledPopupMenuButton>("mOverlayMenuPopup")->text(), "Triangles");
        QVERIFY(!flipH->isEnabled() && !flipV->isEnabled());

        // The unknown type has disabled both flip entries, and trigger() does nothing on a
        // disabled action, so the entry is enabled by hand first.
        flipV->setEnabled(true);
        flipV->trigger();
        QCOMPARE(bar.log.take(), "flipV 1");
        QVERIFY(bar.overlayFlipVertical());
        bar.setOverlayFlipHorizontalAndBlockSignals(true);
        QVERIFY(bar.overlayFlipHorizontal());
        QCOMPARE(bar.log.take(), "");
    }

    void swapButtonShowsItsIconClearly_data()
    {
        // The swap test runs once for each row, with the value going to applyTheme(), because an
        // icon that stands out on a dark background may vanish on a light one.
        QTest::addColumn<QString>("look");
        QTest::newRow("dark") << "dark";
        QTest::newRow("light") << "light";
    }

    /// The swap button is a 20-pixel square between the two fields; its arrows are all that shows of it.
    void swapButtonShowsItsIconClearly()
    {
        QFETCH(QString, look);
        applyTheme(look, "blue");
        // Declared before the bar, so the bar is destroyed first and the default theme comes back
        // afterwards. It also runs when a failing check returns from the test early, which keeps
        // the theme from leaking into later tests.
        const auto restore = qScopeGuard([] { applyTheme(); });
        Bar bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QImage picture = bar.child("mFlipWidthHeightButton")->grab().toImage();

        // Relative luminance: each sRGB channel is brought from 0..255 to linear light and the
        // three are weighted by how bright they look. The weights add up to 1, so black gives 0
        // and white gives 1.
        const auto luminance = [](QRgb inPixel) {
            const auto linear = [](int inValue) {
                const double value = inValue / 255.0;
                return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * linear(qRed(inPixel)) + 0.7152 * linear(qGreen(inPixel)) + 0.0722 * linear(qBlue(inPixel));
        };
        // The corner pixel stands for the background, which holds as long as the icon does not
        // reach into the corner.
        const double background = luminance(picture.pixel(0, 0));
        double ratio = 1;
        // The starting values describe an empty span. If no pixel stands out, a picture 20 pixels
        // wide gives -1 - 20 + 1 = -20 below, which fails the width check.
        int left = picture.width();
        int right = -1;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const double pixel = luminance(picture.pixel(x, y));
                // The brighter value goes on top, so light arrows on dark and dark arrows on light
                // are measured alike. Equal colours give 1, and white on black gives 1.05 / 0.05 =
                // 21.
                const double each = (std::max(pixel, background) + 0.05) / (std::min(pixel, background) + 0.05);
                ratio = std::max(ratio, each);
                // The bar for counting towards the width is lower than the 3.0 asked of the
                // strongest pixel, so softened edges still belong to the arrows while
                // near-background pixels do not.
                if (each >= 1.5) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        QCOMPARE_GE(ratio, 3.0);
        // Arrows across the button rather than a smudge in its middle.
        QCOMPARE_GE(right - left + 1, picture.width() * 3 / 5);
    }

    void showAndHideBehaveAsAPair()
    {
        Bar bar;
        QAction* always = bar.entry("Always Show Overlay");
        QAction* autoHide = bar.entry("Auto Hide Overlay");
        QVERIFY(!always->isChecked() && !autoHide->isChecked());
        // The second trigger tells a choice from a toggle: the entry stays checked and reports 1
        // again, where a toggle would have switched it off.
        autoHide->trigger();
        autoHide->trigger();
        QCOMPARE(bar.log.take(), "autoHide 1, autoHide 1");
        QVERIFY(autoHide->isChecked() && !always->isChecked());
        always->trigger();
        QCOMPARE(bar.log.take(), "autoHide 0");
        QVERIFY(!autoHide->isChecked() && always->isChecked());
        // The silent setter has to move both marks, since the two entries show one setting.
        bar.setOverlayAutoHideAndBlockSignals(true);
        QCOMPARE(bar.log.take(), "");
        QVERIFY(autoHide->isChecked() && !always->isChecked());
    }

    void unitsAreOnlyReportedAndSilentSettersStaySilent()
    {
        Bar bar;
        QVERIFY(showAndActivate(bar));
        bar.setWidthAndBlockSignals(1200.5);
        bar.setUnitsAndBlockSignals(3);
        bar.setResolutionUnitsAndBlockSignals(1);
        bar.setResolutionAndBlockSignals(300);
        bar.setAngleAndBlockSignals(12.5);
        bar.setLevelAndBlockSignals(true);
        QCOMPARE(bar.log.take(), "");
        QVERIFY(bar.isLevelChecked());

        auto* units = bar.child<VeskComboBox>("mUnitsComboBox");
        QCOMPARE(units->count(), 5);
        QCOMPARE(units->itemText(4), "percent");
        // Both new indexes differ from the 3 and 1 set silently above, so each is a real change.
        // The bar passes on the index and converts nothing, which is why the width still reads
        // 1200.5.
        units->setCurrentIndex(1);
        bar.child<VeskComboBox>("mResolutionUnitsComboBox")->setCurrentIndex(0);
        QCOMPARE(bar.log.take(), "units 1, resolutionUnits 0");
        QCOMPARE(bar.child<VeskDoubleLineEdit>("mWidthLineEdit")->value(), 1200.5);

        auto* width = bar.child<VeskDoubleLineEdit>("mWidthLineEdit");
        QCOMPARE(width->minimum(), 1.0);
        QCOMPARE(width->maximum(), 100000.0);
        // The text is measured in the field's own font, so the check follows the theme's font
        // instead of a fixed pixel width. It is longer than the maximum of 100000 needs.
        QVERIFY(width->minimumWidth() >= width->fontMetrics().boundingRect("9999999.99").width());
        width->setValue(640);
        QCOMPARE(bar.log.take(), "width 640");
    }

    void buttonsForwardTheirClicks()
    {
        Bar bar;
        QVERIFY(showAndActivate(bar));
        bar.click("mAutoCropButton");
        QVERIFY(bar.isAutoCropChecked());
        QCOMPARE(bar.child<VeskTobIconButton>("mAutoCropButton")->backgroundStyle(),
                 VeskToolButton::BackgroundStyleTobButton);
        bar.click("mLevelButton");
        QVERIFY(bar.isLevelChecked());
        bar.click("mRotateClockwiseButton");
        bar.click("mApplyButton");
        bar.click("mCancelButton");
        QCOMPARE(bar.log.take(), "autoCrop, level, cw, apply, cancel");

        // The click above left the button checked but in its plain style. The accent style comes
        // with this setter, so being checked and being highlighted are two separate things.
        bar.setAutoCropAndBlockSignals(true);
        QCOMPARE(bar.child<VeskTobIconButton>("mAutoCropButton")->backgroundStyle(),
                 VeskToolButton::BackgroundStyleAccentButton);
        QCOMPARE(bar.log.take(), "");

        // The visibility getters of the row read the real buttons and give false while an ancestor
        // is hidden, so the two rotate checks need the bar to be on screen.
        auto* transform = bar.child<VeskTransformButtons>("mTransformButtons");
        QVERIFY(!transform->flipButtonsVisible() && !transform->fillButtonVisible());
        QVERIFY(transform->rotateClockwiseVisible() && transform->rotateCounterClockwiseVisible());
        QVERIFY(bar.overflowToolButton()->isHidden());
    }

    void eachControlReachesItsOwnSignal()
    {
        Bar bar;
        QVERIFY(showAndActivate(bar));
        bar.child<VeskDoubleLineEdit>("mHeightLineEdit")->setValue(480);
        bar.click("mFlipWidthHeightButton");
        bar.child<VeskIntLineEdit>("mResolutionLineEdit")->setValue(240);
        auto* angle = bar.child<VeskSteppedPopupSliderDoubleEditWidget>("mAngleSlider");
        // Emitting the slider's signals directly tests the forwarding without opening its popup.
        // The two signals must arrive as two entries, in this order.
        Q_EMIT angle->valueChanging(-1.5);
        Q_EMIT angle->valueChanged(-1.5);
        bar.click("mRotateCounterClockwiseButton");
        bar.click("mResetButton");
        QCOMPARE(bar.log.take(), "height 480, swap, resolution 240, angleChanging -1.5, angle -1.5, ccw, reset");

        // Turning the fields off must not report a value that a focused field commits as it loses the focus.
        auto* width = bar.child<VeskDoubleLineEdit>("mWidthLineEdit");
        width->setFocus();
        QTest::keyClicks(width, "7");
        // Throws away whatever the typing itself logged, so that the last comparison sees only
        // what disabling the fields causes.
        bar.log.take();
        bar.enableWidthHeight(false);
        QVERIFY(!width->isEnabled());
        QCOMPARE(bar.log.take(), "");
    }

    void enablingAndTheGenerateButton()
    {
        Bar bar;
        QVERIFY(showAndActivate(bar));
        auto* generate = bar.child<VeskTobIconButton>("mGenerateButton");
        QVERIFY(generate->isHidden());
        // The first argument goes with the button being shown, the second with its being enabled,
        // and the third picks "Regenerate" over "Generate" for both the text and the accessible
        // name.
        bar.setGenerationActionState(true, false, true);
        QVERIFY(generate->isVisible() && !generate->isEnabled());
        QCOMPARE(generate->text(), "Regenerate");
        QCOMPARE(generate->accessibleName(), "Regenerate");
        QCOMPARE(generate->toolTip(), "Generate a new canvas extension preview");
        bar.setGenerationActionState(true, true, false);
        QCOMPARE(generate->text(), "Generate");
        bar.click("mGenerateButton");
        QCOMPARE(bar.log.take(), "generate");

        // The enable methods do not all act alike. Auto crop and document rotation are hidden when
        // switched off, while the units box stays visible and is only disabled.
        bar.enableAutoCrop(false);
        QVERIFY(bar.child("mAutoCropButton")->isHidden());
        bar.enableDimensionUnits(false);
        QVERIFY(bar.child("mUnitsComboBox")->isVisible());
        QVERIFY(!bar.child("mUnitsComboBox")->isEnabled());
        bar.enableDocumentRotation(false);
        QVERIFY(bar.child("mTransformButtons")->isHidden());
        bar.enableApplyCancelReset(false);
        QVERIFY(!bar.child("mResetButton")->isEnabled());
        // Apply can be switched on by itself after the whole group was switched off, so the order
        // of these two calls matters.
        bar.setApplyEnabled(true);
        QVERIFY(bar.child("mApplyButton")->isEnabled());

        // The box takes its entries from outside the bar, each with its method as unsigned item
        // data. The second entry is selected so that falling back to the first could not pass.
        bar.canvasExtensionComboBox()->addItem("Extend", uint(kVXCoreMLImageGenerationCanvasExtend));
        bar.canvasExtensionComboBox()->addItem("Edges", uint(kVXCoreMLImageGenerationCanvasEdgeFill));
        bar.canvasExtensionComboBox()->setCurrentIndex(1);
        QCOMPARE(bar.canvasExtensionMethod(), kVXCoreMLImageGenerationCanvasEdgeFill);
    }

    void presetsFillCategoriesAndClearThemAway()
    {
        Bar bar;
        QList<QVariant> chosen;
        // The signal hands over the menu entry, so what is collected is the data attached to it.
        connect(&bar, &Bar::presetChangedSignal, &bar, [&chosen](QAction* inEntry) { chosen << inEntry->data(); });
        QString square = "Square";
        bar.addPreset(square, 11);
        bar.addSeparator();
        std::vector<QVariant> data = {21, 22};
        bar.addPresetCategory("Print", {"4 x 6", "5 x 7"}, data);
        // One value for two names: the category is refused as a whole. The menu therefore holds
        // three entries, which are Square, the separator and Print, and Print sits at index 2.
        std::vector<QVariant> tooFew = {31};
        bar.addPresetCategory("Screen", {"16:9", "4:3"}, tooFew);
        QCOMPARE(bar.presetsMenu()->actions().size(), 3);

        // The guarded pointer turns null when the submenu is deleted. The last check runs without
        // returning to the event loop, so clearPresetCombo() has to delete it at once and not
        // merely take it out of the menu.
        QPointer<QMenu> print = bar.presetsMenu()->actions().at(2)->menu();
        QVERIFY(print);
        QCOMPARE(print->title(), "Print");

        // The button hears its menu only while it has it open, as the user does.
        QVERIFY(showAndActivate(bar));
        auto* button = bar.child<VeskLabeledPopupMenuButton>("mPresetsToolButton")->button();
        for (QAction* entry : {print->actions().at(1), bar.presetsMenu()->actions().at(0)}) {
            // The timer has to be set before showMenu(), which does not return while the menu is
            // open. It fires inside the menu's event loop, closes the popup and triggers the entry
            // while the button is still listening. One entry comes from a category and one from
            // the top level, giving 22 and then 11.
            QTimer::singleShot(0, &bar, [entry] {
                QApplication::activePopupWidget()->close();
                entry->trigger();
            });
            button->showMenu();
        }
        QCOMPARE(chosen, (QList<QVariant>{22, 11}));

        bar.setCurrentPresetAndBlockSignals("5 x 7");
        QCOMPARE(bar.child<VeskLabeledPopupMenuButton>("mPresetsToolButton")->text(), "5 x 7");
        bar.clearPresetCombo();
        QVERIFY(bar.presetsMenu()->actions().isEmpty());
        QVERIFY(!print);
    }

    void applyStandsFirstOnWindowsOnly_data()
    {
        QTest::addColumn<bool>("windows");
        QTest::newRow("windows") << true;
        QTest::newRow("mac") << false;
    }
    void applyStandsFirstOnWindowsOnly()
    {
        QFETCH(bool, windows);
        // Has to come before the bar, so that the platform is already in force while the bar is
        // built, and stays so until the bar is gone.
        const VXQtSysInfo::PlatformOverride platform(windows ? VXQtSysInfo::Platform::Windows
                                                             : VXQtSysInfo::Platform::Mac);
        Bar bar;
        QVERIFY(showAndActivate(bar));
        // The buttons may sit in different nested parents, so both positions are mapped to the bar
        // before they are compared. Showing the bar first gives the layout its final positions.
        const int apply = bar.child("mApplyButton")->mapTo(&bar, QPoint()).x();
        const int cancel = bar.child("mCancelButton")->mapTo(&bar, QPoint()).x();
        QCOMPARE(apply < cancel, windows);
    }
};

} // namespace

VX_TEST_SUITE(CropOptionsBarTest)
#include "CropOptionsBarTest.moc"
