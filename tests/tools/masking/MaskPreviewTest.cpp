/*
 * Checks the mask mode combo and the preview strip, which offers its modes first through a menu
 * and, once the options pop-up is enabled, through a set of controls. The strip reports in two
 * ways: the menu goes through a callback, the pop-up's controls through signals. The Strip helper
 * records signals in a SignalLog and callback calls in a separate list, so a test can tell which
 * way a change travelled, or that it was not reported at all. Both records are emptied when read,
 * so each check covers only what happened since the one before.
 */
#include <support/Input.h>
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/buttons/VeskColorPickerButton.h>
#include <vxwidgets/controls/choices/VeskLabeledComboWidget.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/controls/popups/VeskPopupControlsButton.h>
#include <vxwidgets/controls/popups/VeskPopupMenuButton.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/tools/masking/VeskMaskModeComboBox.h>
#include <vxwidgets/tools/masking/VeskMaskPreviewWidget.h>

#include <QAbstractItemView>
#include <QActionGroup>
#include <QTest>

namespace {

using namespace Test;

/// The strip with its callback and its signals written down, and its parts in reach.
struct Strip : VeskMaskPreviewWidget
{
    Strip()
    {
        // Modes are written in base 16 here, while the signal expectations use decimal; hex()
        // below gives the matching text.
        setMaskingOverlayTypeChangedCallback(
            [this](VXPreviewContentMode inMode) { mCalls << QString::number(inMode, 16); });
        log.watch(this, &Strip::maskOverlayModeChanged, "mode");
        log.watch(this, &Strip::maskOverlayShowAffectedChanged, "affected");
        log.watch(this, &Strip::maskOverlayOpacityChanging, "opacityChanging");
        log.watch(this, &Strip::maskOverlayOpacityChanged, "opacity");
        log.watch(this, &Strip::showMaskPreviewHoverChanged, "hover");
        // Kept in mCalls rather than in the log, with the colour written by name, for example
        // "color #0000ff".
        connect(this, &Strip::maskOverlayColorChanged, this,
                [this](const QColor& inColor) { mCalls << "color " + inColor.name(); });
    }

    // Hands out the entries and leaves the list empty, so a second call in a row gives an empty
    // string.
    QString calls() { return std::exchange(mCalls, {}).join(", "); }
    VeskMenu* menu() const { return findChild<VeskMenu*>(); }
    // Gives an empty string when no entry is checked, which is how a new strip starts.
    QString checkedEntry() const
    {
        const QAction* checked = menu()->findChild<QActionGroup*>()->checkedAction();
        return checked ? checked->text() : QString();
    }
    /// A child of the strip or of its pop-up, which is a window of its own.
    template <typename Child>
    Child* part(const char* inName) const
    {
        // Before the pop-up is enabled there is no such button and the search goes straight to the
        // strip. Afterwards the pop-up is searched first, and a name not found there is still
        // looked for in the strip. Null means that neither has it.
        if (auto* popup = findChild<VeskPopupControlsButton*>(); popup && popup->popupWidget())
            if (auto* child = popup->popupWidget()->findChild<Child*>(inName))
                return child;
        return findChild<Child*>(inName);
    }

    SignalLog log;
    QStringList mCalls;
};

QString hex(VXPreviewContentMode inMode)
{
    return QString::number(inMode, 16);
}

class MaskPreviewTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void theComboReportsPointedAndChosenModes()
    {
        VeskMaskModeComboBox combo;
        QCOMPARE(combo.currentValue(), VXPreviewContentModeNone);
        QCOMPARE(combo.count(), 5);
        QCOMPARE(combo.itemText(3), "Dark");
        QCOMPARE(combo.font(), VeskFont::mainFont());
        QVERIFY(showAndActivate(combo));
        SignalLog log;
        log.watch(&combo, &VeskMaskModeComboBox::maskModeChanging, "changing");
        log.watch(&combo, &VeskMaskModeComboBox::maskModeChanged, "changed");

        combo.showPopup();
        // The keys go to the list's view, so its window has to be on screen before they are sent.
        QVERIFY(QTest::qWaitForWindowExposed(combo.view()->window()));
        // Three steps down lead from None at index 0 through Overlay and White to Dark at index 3.
        for (int step = 0; step < 3; ++step)
            QTest::keyClick(combo.view(), Qt::Key_Down);
        QTest::keyClick(combo.view(), Qt::Key_Return);
        // Qt also reports the item that is current as the list opens and closes; the host previews it again.
        const QString dark = QString::number(VXPreviewContentModeDark);
        const QString entries = log.take();
        QVERIFY2(entries.contains(QString("changing %1, changing %2, changing %3")
                                      .arg(VXPreviewContentModeOverlay)
                                      .arg(VXPreviewContentModeWhite)
                                      .arg(dark)),
                 qPrintable(entries));
        // The chosen mode has to come last, after all the previews, so that a host ends on it.
        QVERIFY2(entries.endsWith("changed " + dark), qPrintable(entries));
        QCOMPARE(combo.currentValue(), VXPreviewContentModeDark);

        combo.setValue(VXPreviewContentModeWhite);
        QCOMPARE(log.take(), QString("changed %1").arg(VXPreviewContentModeWhite));
        combo.setValueAndBlockSignals(VXPreviewContentModeGrayscale);
        QCOMPARE(log.take(), "");
        // The combo has no entry for this mode, so it ends with no selection: the index is -1, the
        // value 0, and that 0 is reported.
        combo.setValue(VXPreviewContentModeOverlayWhileBrushing);
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(combo.currentValue(), VXPreviewContentMode(0));
        QCOMPARE(log.take(), "changed 0");
    }

    void theMenuTellsTheCallbackOfNewModesOnly()
    {
        Strip strip;
        QCOMPARE(strip.checkedEntry(), "");
        // Until a mode is chosen the button says what it opens, rather than stand blank in the strip.
        QCOMPARE(strip.part<VeskPopupMenuButton>("mMaskOptionsMenuButton")->text(), "Mask View");
        strip.setMaskingOverlayType(VXPreviewContentModeGrayscale, false);
        // Repeating the mode must not call the callback again, hence the single entry expected
        // next.
        strip.setMaskingOverlayType(VXPreviewContentModeGrayscale, false);
        QCOMPARE(strip.calls(), hex(VXPreviewContentModeGrayscale));
        QCOMPARE(strip.checkedEntry(), "Grayscale");

        // This mode leaves the checked entry where it was, and the empty calls() further down
        // shows that the callback was not run for it either.
        strip.setMaskingOverlayType(VXPreviewContentModeWhite, false);
        QCOMPARE(strip.checkedEntry(), "Grayscale");
        // With true as the second argument the entry and the button text follow the mode, but the
        // callback stays silent.
        strip.setMaskingOverlayType(VXPreviewContentModeOverlayWhileBrushing, true);
        QCOMPARE(strip.checkedEntry(), "Red Overlay While Brushing");
        QCOMPARE(strip.calls(), "");
        QCOMPARE(strip.part<VeskPopupMenuButton>("mMaskOptionsMenuButton")->text(), "Red Overlay While Brushing");

        strip.menu()->actions().at(0)->trigger();
        QCOMPARE(strip.calls(), hex(VXPreviewContentModeOverlay));
        QCOMPARE(strip.checkedEntry(), "Red Overlay");
        // Covers the whole slot: neither the setter nor the menu entry sends any of the logged
        // signals.
        QCOMPARE(strip.log.take(), "");
    }

    void theMenuOpensAboveItsButton()
    {
        QWidget window;
        window.resize(400, 300);
        auto* strip = new Strip;
        // The window takes ownership of the strip here, and since this comes before it is shown,
        // the strip appears along with it.
        strip->setParent(&window);
        strip->move(150, 250);
        QVERIFY(showAndActivate(window));
        auto* button = strip->part<VeskPopupMenuButton>("mMaskOptionsMenuButton");
        strip->menu()->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(strip->menu()));
        // The position passed to popup() is overridden: the menu's bottom right corner lands on
        // the button's top right one. QRect corners are inclusive, so the two share that pixel.
        QCOMPARE(strip->menu()->geometry().bottomRight(), button->mapToGlobal(button->rect().topRight()));
        strip->menu()->close();
    }

    void thePopupTakesThePlaceOfTheMenuOnce()
    {
        Strip strip;
        strip.setShowMaskPreviewHover(true);
        strip.setMaskOverlayOptions(VXPreviewContentModeGrayscale, false, 0.5f, Qt::red);
        strip.enableMaskOverlayOptionsPopup();
        strip.enableMaskOverlayOptionsPopup();
        QCOMPARE(strip.findChildren<VeskPopupControlsButton*>().count(), 1);
        // The menu button can no longer be found as soon as the pop-up has been enabled.
        QVERIFY(!strip.part<VeskPopupMenuButton>("mMaskOptionsMenuButton"));
        // Hover was switched on before the pop-up existed, yet its box starts unchecked; the same
        // call made afterwards does reach it.
        QVERIFY(!strip.part<VeskCheckBox>("mHoverCheckBox")->isChecked());

        strip.setMaskOverlayOptions(VXPreviewContentModeOverlay, false, 0.555f, Qt::red);
        QCOMPARE(strip.part<VeskLabeledComboWidget>("mModeComboBox")->currentText(), "Color Overlay");
        QCOMPARE(strip.part<VeskLabeledComboWidget>("mShowComboBox")->currentText(), "Non-Affected");
        // The half percent is dropped, not rounded up: 0.555 shows as 55.
        QCOMPARE(strip.part<VeskHSliderEditWidget>("mOpacitySlider")->value(), 55);
        QCOMPARE(strip.part<VeskColorPickerButton>("mColorButton")->color(), QColor(Qt::red));
        strip.setShowMaskPreviewHover(true);
        QVERIFY(strip.part<VeskCheckBox>("mHoverCheckBox")->isChecked());
        strip.setMaskingOverlayType(VXPreviewContentModeGrayscale, false);
        QCOMPARE(strip.part<VeskLabeledComboWidget>("mModeComboBox")->currentText(), "Grayscale");
        QCOMPARE(strip.log.take(), "");
        // Once the pop-up is in place, setting a new mode updates its combo without running the
        // callback, unlike with the menu.
        QCOMPARE(strip.calls(), "");
    }

    // Guards the conversion from a fraction to a percentage. As a float, 0.58 is stored slightly
    // too low, about 0.57999998, so cutting off a hundred times that value in double precision
    // would show 57 instead of 58.
    void everyPercentShowsAsItself()
    {
        Strip strip;
        strip.enableMaskOverlayOptionsPopup();
        auto* opacity = strip.part<VeskHSliderEditWidget>("mOpacitySlider");
        for (int percent = 30; percent <= 100; ++percent) {
            strip.setMaskOverlayOptions(VXPreviewContentModeOverlay, true, float(percent / 100.0), Qt::red);
            QCOMPARE(opacity->value(), percent);
        }
        // Below the slider's range the slider decides.
        strip.setMaskOverlayOptions(VXPreviewContentModeOverlay, true, 0.2f, Qt::red);
        QCOMPARE(opacity->value(), 30);
    }

    void thePopupsControlsReachTheHost()
    {
        Strip strip;
        strip.enableMaskOverlayOptionsPopup();
        strip.part<VeskHSliderEditWidget>("mOpacitySlider")->setValue(60);
        strip.part<VeskLabeledComboWidget>("mModeComboBox")->setCurrentIndex(2);
        // Index 1 is "Non-Affected", which is reported as affected 0.
        strip.part<VeskLabeledComboWidget>("mShowComboBox")->setCurrentIndex(1);
        strip.part<VeskCheckBox>("mHoverCheckBox")->click();
        // The entries follow the order of the four steps above. The slider was set in one go, so
        // no opacityChanging entry comes before the 60.
        QCOMPARE(strip.log.take(),
                 QString("opacity 60, mode %1, affected 0, hover 1").arg(VXPreviewContentModeGrayscale));
        strip.part<VeskColorPickerButton>("mColorButton")->setColor(Qt::blue);
        // The colour is the only entry, so the mode chosen through the pop-up went out as a signal
        // and did not run the callback.
        QCOMPARE(strip.calls(), "color #0000ff");
    }

    void theModeButtonsHideTogether()
    {
        Strip strip;
        strip.showHideMaskModeButtons(false);
        QVERIFY(strip.part<VeskPopupMenuButton>("mMaskOptionsMenuButton")->isHidden());
        QVERIFY(strip.maskPreviewButton()->isHidden());
        // The photo preview button does not belong to the group and stays.
        QVERIFY(!strip.photoPreviewButton()->isHidden());
        // Enabled while the group is hidden, so the call that follows must also bring out the
        // button that replaced the menu's. The strip itself is never shown, which is why
        // isHidden() is asked: isVisible() would be false for every child.
        strip.enableMaskOverlayOptionsPopup();
        strip.showHideMaskModeButtons(true);
        QVERIFY(!strip.findChild<VeskPopupControlsButton*>()->isHidden());
        QVERIFY(!strip.maskPreviewButton()->isHidden());
    }
};

} // namespace

VX_TEST_SUITE(MaskPreviewTest)
#include "MaskPreviewTest.moc"
