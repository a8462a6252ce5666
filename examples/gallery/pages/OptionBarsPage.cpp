#include "Page.h"

#include <vxwidgets/controls/choices/VeskLabeledPopupMenuButton.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/controls/popups/VeskPopupControlsButton.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/panes/overflow/VeskOverflowToolButton.h>
#include <vxwidgets/panes/overflow/VeskPopupOverflowWidget.h>
#include <vxwidgets/panes/panes/VeskPane.h>
#include <vxwidgets/panes/toolbars/VeskHToolbar.h>
#include <vxwidgets/tools/base/VeskStackedToolOptionsBars.h>
#include <vxwidgets/tools/masking/VeskMaskPreviewWidget.h>
#include <vxwidgets/tools/masking/VeskMaskingBrushOptionsBar.h>

#include <QBoxLayout>
#include <QColor>

namespace {

using namespace Gallery;

QString argumentText(int inValue)
{
    return QString::number(inValue);
}

QString argumentText(bool inValue)
{
    return inValue ? QStringLiteral("true") : QStringLiteral("false");
}

QString argumentText(VXPreviewContentMode inMode)
{
    return QString::number(inMode);
}

QString argumentText(const QColor& inColor)
{
    return inColor.name();
}

/// Shows the last signal that a host would receive, with its arguments.
class HostLog : public VeskLabel
{
public:
    HostLog()
        : VeskLabel("Pick a tool, then change its settings.")
    {
        setTextFormat(Qt::PlainText);
    }

    template <typename Bar, typename... Arguments>
    void note(const Bar* inBar, void (Bar::*inSignal)(Arguments...), const QString& inName)
    {
        connect(inBar, inSignal, this, [this, inName](Arguments... inArguments) {
            setText(QStringList{"The host hears", inName, argumentText(inArguments)...}.join(u' '));
        });
    }
};

/// Stands in for the host's editor of a brush's tip.
QWidget* brushShapeEditor()
{
    auto* editor = new QWidget;
    auto* column = new QVBoxLayout(editor);
    column->setContentsMargins({});
    for (const auto& [label, value] : {std::pair{"Roundness", 100}, std::pair{"Tip angle", 0}}) {
        auto* slider = new VeskHSliderEditWidget;
        slider->setLabelText(label);
        slider->setValue(value);
        column->addWidget(slider);
    }
    return editor;
}

void fillStyles(VeskMaskingBrushOptionsBar& ioBar)
{
    auto* styles = ioBar.findChild<VeskLabeledPopupMenuButton*>();
    auto* menu = new VeskMenu(styles);
    for (const char* style : {"Soft", "Hard", "Airbrush", "Textured"})
        menu->addAction(style, styles, [styles, style] { styles->setText(style); });
    styles->setMenu(menu);
    styles->setText("Soft");
}

/// The strip with which a host lets the user choose what the canvas shows of the mask.
VeskMaskPreviewWidget* maskPreview(HostLog* ioLog, bool inWithPopup)
{
    auto* strip = new VeskMaskPreviewWidget;
    if (inWithPopup) {
        strip->enableMaskOverlayOptionsPopup();
        strip->setMaskOverlayOptions(VXPreviewContentModeOverlay, true, 0.5f, QColor(230, 40, 40));
    }
    strip->setMaskingOverlayType(VXPreviewContentModeOverlay, true);
    if (!ioLog)
        return strip;
    strip->setMaskingOverlayTypeChangedCallback([ioLog](VXPreviewContentMode inMode) {
        ioLog->setText(QStringLiteral("The host's callback hears mode %1").arg(inMode));
    });
    using Strip = VeskMaskPreviewWidget;
    ioLog->note(strip, &Strip::maskOverlayModeChanged, "maskOverlayModeChanged");
    ioLog->note(strip, &Strip::maskOverlayShowAffectedChanged, "maskOverlayShowAffectedChanged");
    ioLog->note(strip, &Strip::maskOverlayOpacityChanging, "maskOverlayOpacityChanging");
    ioLog->note(strip, &Strip::maskOverlayOpacityChanged, "maskOverlayOpacityChanged");
    ioLog->note(strip, &Strip::maskOverlayColorChanging, "maskOverlayColorChanging");
    ioLog->note(strip, &Strip::maskOverlayColorChanged, "maskOverlayColorChanged");
    ioLog->note(strip, &Strip::showMaskPreviewHoverChanged, "showMaskPreviewHoverChanged");
    return strip;
}

VeskMaskingBrushOptionsBar* maskingBrushBar(HostLog* ioLog)
{
    auto* bar = new VeskMaskingBrushOptionsBar;
    bar->setupOverflowMenu(brushShapeEditor());
    fillStyles(*bar);
    bar->setBrushSizeAndBlockSignals(50);
    bar->setBrushFeatherAndBlockSignals(35);
    bar->setBrushOpacityAndBlockSignals(100);
    bar->setBrushFlowAndBlockSignals(80);
    bar->setBrushModeAndBlockSignals(VXBrushModePaint);
    bar->rightSideButtons()->layout()->addWidget(maskPreview(ioLog, true));

    if (!ioLog)
        return bar;
    using Bar = VeskMaskingBrushOptionsBar;
    const std::pair<void (Bar::*)(int), const char*> valueSignals[] = {
        {&Bar::brushSizeChanging, "brushSizeChanging"},
        {&Bar::brushSizeChanged, "brushSizeChanged"},
        {&Bar::brushSizeWacomStateChanged, "brushSizeWacomStateChanged"},
        {&Bar::brushFeatherChanging, "brushFeatherChanging"},
        {&Bar::brushFeatherChanged, "brushFeatherChanged"},
        {&Bar::brushOpacityChanging, "brushOpacityChanging"},
        {&Bar::brushOpacityChanged, "brushOpacityChanged"},
        {&Bar::brushOpacityWacomStateChanged, "brushOpacityWacomStateChanged"},
        {&Bar::brushFlowChanging, "brushFlowChanging"},
        {&Bar::brushFlowChanged, "brushFlowChanged"},
        {&Bar::brushAngleChanging, "brushAngleChanging"},
        {&Bar::brushAngleChanged, "brushAngleChanged"},
        {&Bar::brushSpacingEnabledChanged, "brushSpacingEnabledChanged"},
        {&Bar::brushSpacingChanged, "brushSpacingChanged"},
        {&Bar::brushModeIndexChanged, "brushModeIndexChanged"},
        {&Bar::brivantBrushStateChanged, "brivantBrushStateChanged"},
        {&Bar::brivantBrushTransitionChanging, "brivantBrushTransitionChanging"},
        {&Bar::brivantBrushTransitionChanged, "brivantBrushTransitionChanged"},
        {&Bar::brivantBrushThresholdChanging, "brivantBrushThresholdChanging"},
        {&Bar::brivantBrushThresholdChanged, "brivantBrushThresholdChanged"},
    };
    for (const auto& [signal, name] : valueSignals)
        ioLog->note(bar, signal, name);
    ioLog->note(bar, &Bar::brushModeChanged, "brushModeChanged");
    ioLog->note(bar, &Bar::invertClicked, "invertClicked");
    ioLog->note(bar, &Bar::resetClicked, "resetClicked");
    ioLog->note(bar, &Bar::showMaskClicked, "showMaskClicked");
    return bar;
}

/// A row of tools over the stack of their bars, as a host's editing module has them. Picking a tool orders its bar
/// in and the last one out.
class ToolSwitcher : public QWidget
{
public:
    ToolSwitcher()
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins({});
        column->setSpacing(8);
        mTools->setSpacing(6);
        column->addWidget(mTools, 0, Qt::AlignLeft);
        column->addWidget(mStack);
        column->addWidget(mLog);

        addTool(new VeskMaskingBrushToolButton, maskingBrushBar(mLog));
        pick(0);
    }

private:
    void addTool(VeskToolButton* inButton, VeskToolOptionsBar* inBar)
    {
        const int index = mStack->addToolOptionsBar(inBar);
        mBars.append(inBar);
        mButtons.append(inButton);
        inButton->setCheckable(true);
        mTools->addButton(inButton);
        connect(inButton, &QAbstractButton::clicked, this, [this, index] { pick(index); });
    }

    void pick(int inIndex)
    {
        if (inIndex == mActive)
            return;
        if (mActive >= 0)
            mBars.at(mActive)->orderOut();
        mStack->setCurrentIndex(inIndex);
        mTools->checkButton(mButtons.at(inIndex));
        mBars.at(inIndex)->orderIn();
        mActive = inIndex;
    }

    VeskHToolbar* mTools = new VeskHToolbar;
    VeskStackedToolOptionsBars* mStack = new VeskStackedToolOptionsBars;
    HostLog* mLog = new HostLog;
    QList<VeskToolOptionsBar*> mBars;
    QList<VeskToolButton*> mButtons;
    int mActive = -1;
};

/// What the gear of the masking brush bar opens, laid out on the page with every pane open.
QWidget* openMaskingBrushPopup(QWidget& ioPage)
{
    auto* bar = maskingBrushBar(nullptr);
    bar->setParent(&ioPage);
    bar->hide();
    auto* panel = bar->overflowToolButton()->findChild<VeskPopupOverflowWidget*>();
    for (VeskPane* pane : panel->findChildren<VeskPane*>())
        pane->setExpanded(true);
    panel->setParent(&ioPage, Qt::Widget);
    panel->show();
    return panel;
}

/// The overlay options of a strip that itself stays out of sight, laid out on the page.
QWidget* openOverlayOptions(QWidget& ioPage)
{
    auto* strip = maskPreview(nullptr, true);
    strip->setParent(&ioPage);
    strip->hide();
    QWidget* popup = strip->findChild<VeskPopupControlsButton*>()->popupWidget();
    popup->setParent(&ioPage, Qt::Widget);
    popup->show();
    return popup;
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    sheet->addSection("The bars of the editing tools");
    sheet->addWide(new ToolSwitcher);
    sheet->addSection("Behind the gear");
    sheet->addRow("Masking brush", {openMaskingBrushPopup(*sheet), openOverlayOptions(*sheet)});
    sheet->addRow("Mask view menu", {maskPreview(nullptr, false)});
    return sheet;
}

const Page kPage(Area::Tools, "Option bars", createPage);

} // namespace
