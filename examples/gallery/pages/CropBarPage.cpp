#include "Page.h"

#include <vxwidgets/controls/choices/VeskLabeledComboWidget.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/tools/crop/VeskCropOptionsBar.h>
#include <vxwidgets/tools/crop/VeskCustomSizesDialog.h>
#include <vxwidgets/tools/crop/VeskTransformButtons.h>
#include <vxwidgets/tools/crop/VeskWidthHeightWidget.h>
#include <vxwidgets/tools/hud/VeskBrivantBrushHelpDialog.h>
#include <vxwidgets/tools/hud/VeskPortraitHUD.h>
#include <vxwidgets/tools/hud/VeskQuickMaskHUD.h>

#include <QMenu>
#include <QPushButton>

namespace {

using namespace Gallery;

/// Fills the bar as a host's crop tool does: presets by category, the overlay in use and the canvas methods.
void fillAsAHost(VeskCropOptionsBar& ioBar)
{
    QString original = "Original";
    ioBar.addPreset(original, 0);
    QString custom = "Custom";
    ioBar.addPreset(custom, 1);
    ioBar.addSeparator();
    std::vector<QVariant> printData = {10, 11, 12};
    ioBar.addPresetCategory("Print", {"4 x 6 in", "5 x 7 in", "8 x 10 in"}, printData);
    std::vector<QVariant> screenData = {20, 21};
    ioBar.addPresetCategory("Screen", {"16:9", "4:3"}, screenData);
    ioBar.setCurrentPresetAndBlockSignals("5 x 7 in");
    ioBar.setOverlayTypeAndBlockSignals(kRUXCropOverlayRuleOfThirds);
    ioBar.setOverlayAutoHideAndBlockSignals(true);
    ioBar.setWidthAndBlockSignals(3500);
    ioBar.setHeightAndBlockSignals(4900);
    ioBar.setUnitsAndBlockSignals(0);
    ioBar.setResolutionAndBlockSignals(300);
    ioBar.canvasExtensionComboBox()->addItem("Extend", uint(kVXCoreMLImageGenerationCanvasExtend));
    ioBar.canvasExtensionComboBox()->addItem("Edge fill", uint(kVXCoreMLImageGenerationCanvasEdgeFill));
}

/// Tells what the host hears from the bar.
VeskLabel* reportOf(VeskCropOptionsBar* inBar)
{
    auto* report = new VeskLabel("Change the crop, and the host hears it here.");
    report->setTextFormat(Qt::PlainText);
    const auto tell = [report](const QString& inText) { return [report, inText] { report->setText(inText); }; };
    QObject::connect(inBar, &VeskCropOptionsBar::presetChangedSignal, report,
                     [report](QAction* inEntry) { report->setText("The host hears preset " + inEntry->text()); });
    QObject::connect(inBar, &VeskCropOptionsBar::overlayTypeChangedSignal, report, [report](RUXCropOverlayType inType) {
        report->setText(QString("The host hears overlay %1").arg(inType));
    });
    QObject::connect(inBar, &VeskCropOptionsBar::angleChangedSignal, report,
                     [report](double inAngle) { report->setText(QString("The host hears angle %1").arg(inAngle)); });
    QObject::connect(inBar, &VeskCropOptionsBar::dimensionUnitsChangedSignal, report,
                     [report](int inIndex) { report->setText(QString("The host hears units %1").arg(inIndex)); });
    QObject::connect(inBar, &VeskCropOptionsBar::rotateDocumentCWClickedSignal, report, tell("Turned clockwise"));
    QObject::connect(inBar, &VeskCropOptionsBar::rotateDocumentCCWClickedSignal, report,
                     tell("Turned counter-clockwise"));
    QObject::connect(inBar, &VeskCropOptionsBar::autoCropSignal, report, tell("Started AutoCrop"));
    QObject::connect(inBar, &VeskCropOptionsBar::applyClickedSignal, report, tell("Applied the crop"));
    QObject::connect(inBar, &VeskCropOptionsBar::cancelClickedSignal, report, tell("Cancelled the crop"));
    QObject::connect(inBar, &VeskCropOptionsBar::resetClickedSignal, report, tell("Reset the crop"));
    return report;
}

/// A bar's menu as it opens, laid into the page. The bar that owns it stays hidden on the page.
QMenu* openMenu(QWidget& ioPage, QMenu* (VeskCropOptionsBar::*inMenu)() const)
{
    auto* bar = new VeskCropOptionsBar(&ioPage);
    bar->hide();
    fillAsAHost(*bar);
    bar->setOverlayTypeAndBlockSignals(kRUXCropOverlayGoldenSpiral);
    QMenu* menu = (bar->*inMenu)();
    menu->setParent(&ioPage, Qt::Widget);
    // Laid into a page, a menu would let a short window squeeze it; the page scrolls instead.
    menu->setMinimumSize(menu->sizeHint());
    menu->show();
    return menu;
}

/// Hands in the custom sizes as a host does before it runs the dialog.
void fillSizes(VeskCustomSizesDialog& ioDialog)
{
    ioDialog.setUnitsList({"pixels", "inches", "cm", "mm"});
    ioDialog.setDefaultWidthHeightUnits(8.5f, 11.0f, "inches");
    ioDialog.populatePresetList({"Freeform", "Square post", "Story", "Letter", "A4"}, {0, 1080, 1080, 8.5, 210},
                                {0, 1080, 1920, 11, 297}, {"pixels", "pixels", "pixels", "inches", "mm"});
}

/// The custom sizes laid into the page, with a new row whose name is being typed, and a button that runs them as a
/// host's crop tool does.
QList<QWidget*> customSizes()
{
    auto* dialog = new VeskCustomSizesDialog;
    dialog->setWindowFlags(Qt::Widget);
    fillSizes(*dialog);
    dialog->findChild<QPushButton*>("addButton")->click();
    return {outlined(dialog), opener("Open as a window", [](QWidget* inWindow) {
                VeskCustomSizesDialog sizes(inWindow);
                fillSizes(sizes);
                sizes.exec();
            })};
}

/// The help of the masking brush's Brivant Brush, laid into the page with its example playing, and a button that
/// shows it over the window as a host does.
QList<QWidget*> brushHelp()
{
    auto* dialog = new VeskBrivantBrushHelpDialog;
    dialog->setWindowFlags(Qt::Widget);
    return {outlined(dialog),
            opener("Open as a window", [](QWidget* inWindow) { VeskBrivantBrushHelpDialog(inWindow).exec(); })};
}

QWidget* portraitHud()
{
    auto* panel = new VeskPortraitHUD;
    panel->setText("Smoothing skin and brightening eyes");
    return panel;
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    sheet->addSection("The crop bar");
    auto* bar = new VeskCropOptionsBar;
    fillAsAHost(*bar);
    sheet->addWide(bar);
    sheet->addWide(reportOf(bar));

    auto* generating = new VeskCropOptionsBar;
    fillAsAHost(*generating);
    generating->setGenerationActionState(true, true, true);
    generating->setAutoCropAndBlockSignals(true);
    generating->setLevelAndBlockSignals(true);
    generating->setResolutionVisible(false);
    generating->enableDimensionUnits(false);
    sheet->addRow("AutoCrop on, regenerating", {sized(generating, 1200)});

    sheet->addSection("Its menus");
    sheet->addColumns({{"Overlay", openMenu(*sheet, &VeskCropOptionsBar::overlayMenu)},
                       {"Presets", openMenu(*sheet, &VeskCropOptionsBar::presetsMenu)}});

    sheet->addSection("Custom sizes");
    sheet->addRow("Presets", customSizes());

    sheet->addSection("Panels over the canvas");
    sheet->addRow("Quick mask", {new VeskQuickMaskHUD});
    sheet->addRow("Portrait", {portraitHud()});
    sheet->addRow("Brush help", brushHelp());

    sheet->addSection("Turning and sizing the canvas");
    sheet->addRow("All transforms", {new VeskTransformButtons});
    sheet->addRow("Rotate only", {with(new VeskTransformButtons, [](auto* inRow) {
                      inRow->setFlipButtonsVisible(false);
                      inRow->setFillButtonVisible(false);
                  })});
    sheet->addRow("Disabled", {disabled(new VeskTransformButtons)});
    sheet->addRow("Width and height", {with(new VeskWidthHeightWidget, [](auto* inSizes) {
                      inSizes->setWidthBlockingSignals(1920);
                      inSizes->setHeightBlockingSignals(1080);
                  })});
    return sheet;
}

const Page kPage(Area::Tools, "Crop bar", createPage);

} // namespace
