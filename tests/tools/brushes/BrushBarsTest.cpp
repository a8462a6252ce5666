/*
 * Drives the options bars of the brush tools as a host would: through setters, clicks and the
 * signals that come back. For the liquify and retouch bars a signal log collects name and value in
 * order of arrival, and one string comparison then checks which setters report, which stay silent
 * and in what order. Other tests look at the check boxes in the gear's pop-up, at buttons and
 * sliders that can be hidden, and at icon sizes. The pan and zoom bar is checked for its empty
 * layout alone.
 */
#include <support/Input.h>
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/choices/VeskComboBox.h>
#include <vxwidgets/controls/choices/VeskLabeledComboWidget.h>
#include <vxwidgets/controls/sliders/VeskBrushSizeSliders.h>
#include <vxwidgets/controls/sliders/VeskPopupSliderEditWidget.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/panes/overflow/VeskOverflowToolButton.h>
#include <vxwidgets/tools/brushes/VeskLiquifyToolOptionsBar.h>
#include <vxwidgets/tools/brushes/VeskPanAndZoomOptionsBar.h>
#include <vxwidgets/tools/brushes/VeskRetouchBrushOptionsBar.h>

#include <QBoxLayout>
#include <QTest>

namespace {

using namespace Test;

// The using-declarations make these members public here, so that the tests can call them on the
// bar itself. The struct adds no state and no Q_OBJECT, so signals and findChild() work as on the
// plain bar.
struct Liquify : VeskLiquifyToolOptionsBar
{
    using VeskLiquifyToolOptionsBar::brushOpacityWidget;
    using VeskLiquifyToolOptionsBar::brushSizeWidget;
    using VeskLiquifyToolOptionsBar::disableAndHideDeleteAndDoneButtons;
    using VeskLiquifyToolOptionsBar::overlayModeComboBox;
};

struct Retouch : VeskRetouchBrushOptionsBar
{
    using VeskRetouchBrushOptionsBar::addInpaintLegacyCheckBox;
    using VeskRetouchBrushOptionsBar::brushFeatherWidget;
    using VeskRetouchBrushOptionsBar::brushOpacityWidget;
    using VeskRetouchBrushOptionsBar::brushSizeWidget;
    using VeskRetouchBrushOptionsBar::setBrushFeatherAndBlockSignals;
    using VeskRetouchBrushOptionsBar::setBrushSizeWacomStateAndBlockSignals;
};

/// The check boxes that a bar keeps in its gear's pop-up, from the top.
QStringList popupCheckBoxes(const QWidget& inBar)
{
    QList<VeskCheckBox*> boxes;
    // The pop-up need not be open, and in a closed one no box counts as visible. isHidden() is
    // true just for boxes that were hidden themselves, so it tells the offered ones from the rest.
    // The bar must have a gear button, since the result of findChild() is used at once.
    for (VeskCheckBox* box : inBar.findChild<VeskOverflowToolButton*>()->findChildren<VeskCheckBox*>())
        if (!box->isHidden())
            boxes.append(box);
    // Boxes may sit in different parents, so their positions are mapped to the window before they
    // are compared.
    std::ranges::sort(boxes, {}, [](const QWidget* inBox) { return inBox->mapTo(inBox->window(), QPoint()).y(); });
    QStringList texts;
    for (const VeskCheckBox* box : boxes)
        texts << box->text();
    return texts;
}

class BrushBarsTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void theLiquifyBarReportsFromTheStart()
    {
        Liquify bar;
        QVERIFY(showAndActivate(bar));
        SignalLog log;
        log.watch(&bar, &Liquify::brushSizeChanged, "size");
        log.watch(&bar, &Liquify::brushOpacityChanged, "pressure");
        log.watch(&bar, &Liquify::brushSizeWacomStateChanged, "sizeTablet");
        log.watch(&bar, &Liquify::brushOpacityWacomStateChanged, "pressureTablet");
        log.watch(&bar, &Liquify::overlayModeIndexChanged, "overlay");
        log.watch(&bar, &Liquify::showMeshCheckBoxChanged, "mesh");

        // Every call from here to the second click must report exactly once. Check states arrive
        // as numbers, Checked as 2 and PartiallyChecked as 1, and the two clicks turn the mesh on
        // and off again, giving "mesh 1, mesh 0".
        bar.setBrushSize(300);
        bar.setBrushOpacity(40);
        bar.setBrushSizeWacomState(Qt::Checked);
        bar.setBrushOpacityWacomState(Qt::PartiallyChecked);
        bar.overlayModeComboBox()->setCurrentIndex(1);
        auto* mesh = bar.findChild<VeskToolButton*>("mShowMeshCheckBox");
        QTest::mouseClick(mesh, Qt::LeftButton);
        QTest::mouseClick(mesh, Qt::LeftButton);
        QCOMPARE(log.take(), "size 300, pressure 40, sizeTablet 2, pressureTablet 1, overlay 1, mesh 1, mesh 0");

        // The blocking setters change the controls without a report. setupBrushSizes() is silent
        // too and keeps the size of 20, which is why it runs before the value is checked.
        bar.setBrushSizeAndBlockSignals(20);
        bar.setBrushOpacityAndBlockSignals(10);
        bar.setBrushSizeWacomStateAndBlockSignals(Qt::Unchecked);
        bar.setOverlayModeIndexAndBlockSignals(0);
        bar.setShowMeshStateAndBlockSignals(true);
        bar.setupBrushSizes();
        QCOMPARE(log.take(), "");
        QVERIFY(mesh->isChecked());
        QCOMPARE(bar.brushSizeWidget()->value(), 20);
        QCOMPARE(bar.overlayModeComboBox()->currentText(), "Auto");
        // The expected tool tip ends in a space, and the comparison includes it.
        QCOMPARE(mesh->toolTip(), "Show and hide mesh overlay ");
    }

    void theLiquifyBarKeepsItsTabletOptionsBehindTheGear()
    {
        Liquify bar;
        QVERIFY(showAndActivate(bar));
        QCOMPARE(popupCheckBoxes(bar), QStringList({"Tablet Adjusts Size", "Tablet Adjusts Pressure"}));
        // The bar calls it opacity in code, but the user reads "Pressure" on the slider.
        QCOMPARE(bar.brushOpacityWidget()->labelText(), "Pressure");
        QVERIFY(bar.isDeleteButtonVisible());
        QVERIFY(bar.isOverlayModeButtonVisible());
        bar.setOverlayModeButtonVisible(false);
        // Read by name through the property system, so the property's spelling is checked along
        // with the setter's effect.
        QVERIFY(!bar.property("overlayModeButtonVisible").toBool());

        int deletes = 0;
        connect(&bar, &Liquify::deleteClicked, &bar, [&deletes] { ++deletes; });
        QTest::mouseClick(bar.findChild<VeskTobIconButton*>("mDeleteButton"), Qt::LeftButton);
        QCOMPARE(deletes, 1);
        // Runs after the click test, since the button can no longer be clicked once it is hidden
        // and disabled.
        bar.disableAndHideDeleteAndDoneButtons();
        QVERIFY(!bar.isDeleteButtonVisible());
        QVERIFY(!bar.isDeleteButtonEnabled(true));
    }

    void theRetouchBarReportsFromTheStart()
    {
        Retouch bar;
        QVERIFY(showAndActivate(bar));
        SignalLog log;
        log.watch(&bar, &Retouch::brushSizeChanged, "size");
        log.watch(&bar, &Retouch::brushFeatherChanged, "feather");
        log.watch(&bar, &Retouch::brushOpacityChanged, "opacity");
        log.watch(&bar, &Retouch::brushSizeWacomStateChanged, "tablet");
        log.watch(&bar, &Retouch::inpaintLegacyStateChanged, "legacy");
        log.watch(&bar, &Retouch::visualizeDustStateChanged, "dust");

        bar.setBrushSize(50);
        // The same feather is set twice but appears once in the expected log: a value that does
        // not change is not reported.
        bar.setBrushFeather(30);
        bar.setBrushFeather(30);
        bar.setBrushOpacity(70);
        bar.setBrushSizeWacomState(Qt::Checked);
        bar.setInpaintLegacyState(Qt::Checked);
        auto* dust = bar.findChild<VeskToolButton*>("mVisualizeDustButton");
        QTest::mouseClick(dust, Qt::LeftButton);
        QTest::mouseClick(dust, Qt::LeftButton);
        QCOMPARE(log.take(), "size 50, feather 30, opacity 70, tablet 2, legacy 2, dust 1, dust 0");

        bar.setBrushFeatherAndBlockSignals(31);
        bar.setBrushSizeWacomStateAndBlockSignals(Qt::Unchecked);
        // This setter is silent although its name does not say so, unlike setInpaintLegacyState()
        // above, which reports.
        bar.setVisualizeDustState(true);
        bar.setStandardSizeIncrements(false);
        QCOMPARE(log.take(), "");
        // A bound reports the size only when it moves it.
        bar.setMaximumBrushSize(400);
        QCOMPARE(log.take(), "");
        // The size is 50 at this point. A maximum of 400 leaves it alone, while 40 pushes it down
        // and so reports "size 40". Raising the bound again afterwards reports nothing.
        bar.setMaximumBrushSize(40);
        QCOMPARE(log.take(), "size 40");
        bar.setMaximumBrushSize(400);
        QVERIFY(dust->isChecked());
        QCOMPARE(bar.brushFeatherWidget()->value(), 31);
        // 5000 is cut to the current maximum of 400. After setupBrushSizes() the same value is
        // kept whole, so that call replaces the bound set by setMaximumBrushSize(). A host that
        // wants its own maximum has to set it after that call.
        bar.brushSizeWidget()->setValueAndBlockSignals(5000);
        QCOMPARE(bar.brushSizeWidget()->value(), 400);
        bar.setupBrushSizes();
        bar.brushSizeWidget()->setValueAndBlockSignals(5000);
        QCOMPARE(bar.brushSizeWidget()->value(), 5000);
        QCOMPARE(log.take(), "");
    }

    void theDustSwitchIsAsLargeAsTheMeshSwitch()
    {
        // Two on-off icons of the same family, one bar apart: a host shows them at one size.
        Retouch retouch;
        Liquify liquify;
        const auto* dust = retouch.findChild<VeskToolButton*>("mVisualizeDustButton");
        const auto* mesh = liquify.findChild<VeskToolButton*>("mShowMeshCheckBox");
        QCOMPARE(dust->iconSize(), mesh->iconSize());
        // The button must be at least as tall as the mesh icon, so that a layout that follows the
        // hint leaves room for the icon's full height.
        QVERIFY(dust->sizeHint().height() >= mesh->iconSize().height());
    }

    void theRetouchBarOffersLegacyOnlyWhenAsked()
    {
        Retouch bar;
        QVERIFY(showAndActivate(bar));
        QCOMPARE(popupCheckBoxes(bar), QStringList({"Pressure Adjusts Size"}));
        // The box is absent until this call and then goes below the existing one;
        // popupCheckBoxes() lists from the top, so the order counts.
        bar.addInpaintLegacyCheckBox();
        QCOMPARE(popupCheckBoxes(bar), QStringList({"Pressure Adjusts Size", "Legacy"}));

        bar.setOpacityAndFeatherVisible(false);
        // Hiding also disables both sliders, and showing them again has to undo both. The bar is
        // on screen, so isVisible() can be used for the way back.
        for (const QWidget* slider : {bar.brushFeatherWidget(), bar.brushOpacityWidget()}) {
            QVERIFY(slider->isHidden());
            QVERIFY(!slider->isEnabled());
        }
        bar.setOpacityAndFeatherVisible(true);
        QVERIFY(bar.brushFeatherWidget()->isVisible());
        QVERIFY(bar.brushOpacityWidget()->isEnabled());
    }

    void thePanAndZoomBarIsARowForTheHost()
    {
        VeskPanAndZoomOptionsBar bar;
        // The cast yields null for any other kind of layout, which the next check catches before
        // the row is used.
        auto* row = qobject_cast<QHBoxLayout*>(bar.layout());
        QVERIFY(row);
        // The bar brings no controls of its own, just spacing and margins for what the host adds.
        QCOMPARE(row->count(), 0);
        QCOMPARE(row->spacing(), 12);
        QCOMPARE(row->contentsMargins(), QMargins(4, 0, 4, 0));
        QCOMPARE(bar.objectName(), "VeskToolOptionsBar");
    }
};

} // namespace

VX_TEST_SUITE(BrushBarsTest)
#include "BrushBarsTest.moc"
