/*
 * Builds the option bars of the editing tools and lets the reader see which signals a host would
 * get from them. For each bar a function creates it, sets starting values and connects its signals
 * to a HostLog, which prints the last signal with its arguments. ToolSwitcher stacks the bars
 * under a row of tool buttons with one visible log. Below it, createPage shows fresh bars side by
 * side with a hidden log, and then the contents of two popups, taken out of their buttons and laid
 * out on the page.
 */
#include "Page.h"

#include <vxwidgets/controls/choices/VeskLabeledPopupMenuButton.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/controls/popups/VeskPopupControlsButton.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskZoomSliders.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/panes/overflow/VeskOverflowToolButton.h>
#include <vxwidgets/panes/overflow/VeskPopupOverflowWidget.h>
#include <vxwidgets/panes/panes/VeskPane.h>
#include <vxwidgets/panes/toolbars/VeskHToolbar.h>
#include <vxwidgets/tools/base/VeskStackedToolOptionsBars.h>
#include <vxwidgets/tools/brushes/VeskLiquifyToolOptionsBar.h>
#include <vxwidgets/tools/brushes/VeskPanAndZoomOptionsBar.h>
#include <vxwidgets/tools/brushes/VeskRetouchBrushOptionsBar.h>
#include <vxwidgets/tools/masking/VeskCleanupToolsOptionsBar.h>
#include <vxwidgets/tools/masking/VeskLabeledGradientShapeComboWidget.h>
#include <vxwidgets/tools/masking/VeskMaskPreviewWidget.h>
#include <vxwidgets/tools/masking/VeskMaskingBrushOptionsBar.h>
#include <vxwidgets/tools/masking/VeskMaskingGradientOptionsBar.h>
#include <vxwidgets/tools/masking/VeskPolygonalMaskOptionsBar.h>
#include <vxwidgets/tools/masking/VeskQuickMaskOptionsBar.h>
#include <vxwidgets/tools/masking/VeskQuickMaskOptionsBar2.h>
#include <vxwidgets/tools/masking/VeskRefineBrushOptionsBar.h>

#include <QBoxLayout>
#include <QColor>
#include <QFormLayout>

namespace {

using namespace Gallery;

// HostLog::note() picks one of these overloads for each argument of a signal at compile time. A
// signal with an argument of a type that fits none of them needs a new overload here.
QString argumentText(double inValue)
{
    return QString::number(inValue);
}

QString argumentText(int inValue)
{
    return QString::number(inValue);
}

// Without this overload a bool would be promoted to int and print as 1 or 0.
QString argumentText(bool inValue)
{
    return inValue ? QStringLiteral("true") : QStringLiteral("false");
}

QString argumentText(VXPreviewContentMode inMode)
{
    return QString::number(inMode);
}

QString argumentText(VXPreviewGradientShape inShape)
{
    return QString::number(inShape);
}

QString argumentText(const QColor& inColor)
{
    // Gives the form #rrggbb without alpha: QColor(230, 40, 40) prints as #e62828.
    return inColor.name();
}

/// Shows the last signal that a host would receive, with its arguments.
class HostLog : public VeskLabel
{
public:
    HostLog()
        : VeskLabel("Pick a tool, then change its settings.")
    {
        // Keeps the label from taking a text with angle brackets for rich text.
        setTextFormat(Qt::PlainText);
    }

    // Signaller is deduced apart from Sender, because a pointer to an inherited signal has the
    // type of the base class that declares it. The argument pack turns into one word per argument:
    // brushSizeChanged with 51 reads "The host hears brushSizeChanged 51", and a signal without
    // arguments shows just its name.
    template <typename Sender, typename Signaller, typename... Arguments>
    void note(const Sender* inSender, void (Signaller::*inSignal)(Arguments...), const QString& inName)
    {
        // The name is captured by value, as the lambda outlives this call. With the label as
        // context, the connection ends when the label is destroyed.
        connect(inSender, inSignal, this, [this, inName](Arguments... inArguments) {
            setText(QStringList{"The host hears", inName, argumentText(inArguments)...}.join(u' '));
        });
    }

    /// The signals of a bar that carry one number, by name.
    template <typename Bar>
    void noteNumbers(const Bar* inBar, std::initializer_list<std::pair<void (Bar::*)(int), const char*>> inSignals)
    {
        // A signal inherited from a base of Bar fits the list too, since a pointer to a base's
        // member converts to one of Bar's. One with another argument type does not, and has to go
        // through note().
        for (const auto& [signal, name] : inSignals)
            note(inBar, signal, name);
    }
};

/// Stands in for the host's editor of a brush's tip.
QWidget* brushShapeEditor()
{
    // Has no parent yet; the caller passes it to a bar's overflow menu.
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
    // Takes the first button of this type in the bar, so the bar must contain one, and the style
    // button has to be the first.
    auto* styles = ioBar.findChild<VeskLabeledPopupMenuButton*>();
    auto* menu = new VeskMenu(styles);
    // Capturing the bare pointer is enough, because string literals last as long as the program.
    for (const char* style : {"Soft", "Hard", "Airbrush", "Textured"})
        menu->addAction(style, styles, [styles, style] { styles->setText(style); });
    styles->setMenu(menu);
    // Choosing an action is what changes the caption later, so the first one is set by hand.
    styles->setText("Soft");
}

/// The strip with which a host lets the user choose what the canvas shows of the mask.
VeskMaskPreviewWidget* maskPreview(HostLog* ioLog, bool inWithPopup)
{
    auto* strip = new VeskMaskPreviewWidget;
    // The popup is optional: openOverlayOptions() needs it to take its contents out, while the
    // plain strip at the end of the page goes without.
    if (inWithPopup) {
        strip->enableMaskOverlayOptionsPopup();
        strip->setMaskOverlayOptions(VXPreviewContentModeOverlay, true, 0.5f, QColor(230, 40, 40));
    }
    // Set before the callback and the signals are connected, so the log still shows its opening
    // text when the page appears.
    strip->setMaskingOverlayType(VXPreviewContentModeOverlay, true);
    // Without a log the strip is only there to be looked at and stays unconnected.
    if (!ioLog)
        return strip;
    // This is a stored callback and not a connection, so nothing removes it when the log goes. The
    // log has to exist for as long as the strip may call it. A change of mode can arrive here and
    // through maskOverlayModeChanged; the label keeps the text that comes last.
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
    // Comes first because it builds the contents behind the gear, which openMaskingBrushPopup()
    // later takes out of the bar.
    bar->setupOverflowMenu(brushShapeEditor());
    fillStyles(*bar);
    bar->setBrushSizeAndBlockSignals(50);
    bar->setBrushFeatherAndBlockSignals(35);
    bar->setBrushOpacityAndBlockSignals(100);
    bar->setBrushFlowAndBlockSignals(80);
    bar->setBrushModeAndBlockSignals(VXBrushModePaint);
    // Adding the strip to the layout also gives it a parent in the bar, which from then on deletes
    // it.
    bar->rightSideButtons()->layout()->addWidget(maskPreview(ioLog, true));

    // A null log is allowed here and gives a bar that reports nothing. The strip was given the
    // same null log above.
    if (!ioLog)
        return bar;
    using Bar = VeskMaskingBrushOptionsBar;
    // All of these carry one int, even those that tell of a state, so a check box shows up in the
    // log as a number and not as true or false.
    ioLog->noteNumbers<Bar>(bar, {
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
                                 });
    // note() accepts signals whatever their arguments, so those that do not fit the list of
    // numbers are connected one by one.
    ioLog->note(bar, &Bar::brushModeChanged, "brushModeChanged");
    ioLog->note(bar, &Bar::invertClicked, "invertClicked");
    ioLog->note(bar, &Bar::resetClicked, "resetClicked");
    ioLog->note(bar, &Bar::showMaskClicked, "showMaskClicked");
    return bar;
}

// Needs a log, as do the builders after it: unlike maskingBrushBar(), they use the pointer without
// asking whether it is null.
VeskToolOptionsBar* polygonalMaskBar(HostLog* ioLog)
{
    using Bar = VeskPolygonalMaskOptionsBar;
    auto* bar = new Bar;
    bar->setBrushFeatherAndBlockSignals(10);
    ioLog->noteNumbers<Bar>(bar, {{&Bar::brushModeIndexChanged, "brushModeIndexChanged"},
                                  {&Bar::brushFeatherChanged, "brushFeatherChanged"}});
    ioLog->note(bar, &Bar::brushModeChanged, "brushModeChanged");
    return bar;
}

/// The chisel bar with its mode as a switch, or as a combo box that reports the index of its item.
VeskToolOptionsBar* chiselBar(HostLog* ioLog, bool inCombo)
{
    using Bar = VeskCleanupToolsOptionsBar;
    // The flag is fixed at construction, so showing both forms of the mode takes two bars.
    auto* bar = new Bar(inCombo);
    bar->setBrushSizeAndBlockSignals(80);
    ioLog->noteNumbers<Bar>(bar, {{&Bar::modeChanged, "modeChanged"},
                                  {&Bar::brushSizeChanging, "brushSizeChanging"},
                                  {&Bar::brushSizeChanged, "brushSizeChanged"},
                                  {&Bar::amountChanging, "amountChanging"},
                                  {&Bar::amountChanged, "amountChanged"}});
    ioLog->note(bar, &Bar::resetClicked, "resetClicked");
    return bar;
}

// Overloads the function above with the one-argument signature that the table in createPage() asks
// for. Its element type selects this overload from the two.
VeskToolOptionsBar* chiselBar(HostLog* ioLog)
{
    return chiselBar(ioLog, false);
}

VeskToolOptionsBar* chiselComboBar(HostLog* ioLog)
{
    return chiselBar(ioLog, true);
}

VeskToolOptionsBar* refineBar(HostLog* ioLog)
{
    using Bar = VeskRefineBrushOptionsBar;
    auto* bar = new Bar;
    bar->setBrushSizeAndBlockSignals(60);
    // Sets the method before the signals are connected, so the log does not report it as a choice
    // of the user.
    bar->setEBGMethodAndBlockSignals(EEBGMethodHairBranches);
    ioLog->noteNumbers<Bar>(bar, {{&Bar::brushModeIndexChanged, "brushModeIndexChanged"},
                                  {&Bar::brushSizeChanging, "brushSizeChanging"},
                                  {&Bar::brushSizeChanged, "brushSizeChanged"},
                                  {&Bar::brushSizeWacomStateChanged, "brushSizeWacomStateChanged"},
                                  {&Bar::useColorDecontaminationStateChanged, "useColorDecontaminationStateChanged"},
                                  {&Bar::methodESGIndexChangedSignal, "methodESGIndexChangedSignal"},
                                  {&Bar::algorithmModeEBGSignal, "algorithmModeEBGSignal"},
                                  {&Bar::sensitivityEBGSignal, "sensitivityEBGSignal"},
                                  {&Bar::localityEBGSignal, "localityEBGSignal"},
                                  {&Bar::smoothnessEBGSignal, "smoothnessEBGSignal"},
                                  {&Bar::noiseEBGSignal, "noiseEBGSignal"}});
    ioLog->note(bar, &Bar::brushModeChanged, "brushModeChanged");
    return bar;
}

VeskToolOptionsBar* retouchBar(HostLog* ioLog)
{
    using Bar = VeskRetouchBrushOptionsBar;
    auto* bar = new Bar;
    // These setters do not promise in their names to block signals. They have to run before the
    // connections below, or the log could start with a change nobody made.
    bar->setBrushSize(40);
    bar->setBrushFeather(50);
    bar->setBrushOpacity(100);
    ioLog->noteNumbers<Bar>(bar, {{&Bar::brushSizeChanging, "brushSizeChanging"},
                                  {&Bar::brushSizeChanged, "brushSizeChanged"},
                                  {&Bar::brushSizeWacomStateChanged, "brushSizeWacomStateChanged"},
                                  {&Bar::inpaintLegacyStateChanged, "inpaintLegacyStateChanged"},
                                  {&Bar::brushFeatherChanging, "brushFeatherChanging"},
                                  {&Bar::brushFeatherChanged, "brushFeatherChanged"},
                                  {&Bar::brushOpacityChanging, "brushOpacityChanging"},
                                  {&Bar::brushOpacityChanged, "brushOpacityChanged"}});
    ioLog->note(bar, &Bar::visualizeDustStateChanged, "visualizeDustStateChanged");
    return bar;
}

VeskToolOptionsBar* liquifyBar(HostLog* ioLog)
{
    using Bar = VeskLiquifyToolOptionsBar;
    auto* bar = new Bar;
    bar->setBrushSizeAndBlockSignals(200);
    bar->setBrushOpacityAndBlockSignals(50);
    // Sliders report twice over: a "Changing" signal and a "Changed" one, each under its own name,
    // so the log tells them apart.
    ioLog->noteNumbers<Bar>(bar, {{&Bar::brushSizeChanging, "brushSizeChanging"},
                                  {&Bar::brushSizeChanged, "brushSizeChanged"},
                                  {&Bar::brushSizeWacomStateChanged, "brushSizeWacomStateChanged"},
                                  {&Bar::brushOpacityChanging, "brushOpacityChanging"},
                                  {&Bar::brushOpacityChanged, "brushOpacityChanged"},
                                  {&Bar::brushOpacityWacomStateChanged, "brushOpacityWacomStateChanged"},
                                  {&Bar::overlayModeIndexChanged, "overlayModeIndexChanged"}});
    ioLog->note(bar, &Bar::showMeshCheckBoxChanged, "showMeshCheckBoxChanged");
    ioLog->note(bar, &Bar::deleteClicked, "deleteClicked");
    return bar;
}

VeskToolOptionsBar* quickMaskBar(HostLog* ioLog)
{
    using Bar = VeskQuickMaskOptionsBar;
    auto* bar = new Bar;
    bar->setBrushSizeAndBlockSignals(30);
    ioLog->noteNumbers<Bar>(bar, {{&Bar::brushSizeChanging, "brushSizeChanging"},
                                  {&Bar::brushSizeChanged, "brushSizeChanged"},
                                  {&Bar::brushSizeWacomStateChanged, "brushSizeWacomStateChanged"},
                                  {&Bar::brushModeIndexChanged, "brushModeIndexChanged"}});
    ioLog->note(bar, &Bar::brushModeChanged, "brushModeChanged");
    // This and the three signals after it come from buttons and not from a setting with a number.
    ioLog->note(bar, &Bar::subjectToolClickedSignal, "subjectToolClickedSignal");
    ioLog->note(bar, &Bar::growClicked, "growClicked");
    ioLog->note(bar, &Bar::invertClicked, "invertClicked");
    ioLog->note(bar, &Bar::resetClicked, "resetClicked");
    return bar;
}

VeskToolOptionsBar* quickMaskBar2(HostLog* ioLog)
{
    using Bar = VeskQuickMaskOptionsBar2;
    auto* bar = new Bar;
    // The same starting size as in quickMaskBar(), so the two bars can be compared in the same
    // state.
    bar->setBrushSizeAndBlockSignals(30);
    ioLog->noteNumbers<Bar>(bar, {{&Bar::brushSizeChanging, "brushSizeChanging"},
                                  {&Bar::brushSizeChanged, "brushSizeChanged"},
                                  {&Bar::brushSizeWacomStateChanged, "brushSizeWacomStateChanged"},
                                  {&Bar::refineEdgeStateChanged, "refineEdgeStateChanged"},
                                  {&Bar::overlayOpacityChanging, "overlayOpacityChanging"},
                                  {&Bar::overlayOpacityChanged, "overlayOpacityChanged"}});
    ioLog->note(bar, &Bar::brushModeChanged, "brushModeChanged");
    return bar;
}

/// A linear or a radial gradient's bar, with a shape chooser of the host's beside its Reset.
VeskToolOptionsBar* gradientBar(HostLog* ioLog, bool inLinear)
{
    using Bar = VeskMaskingGradientOptionsBar;
    auto* bar = new Bar(inLinear);
    bar->setOpacityAndBlockSignals(100);
    // Shown so that the three color range signals connected below can be triggered from the page.
    bar->setIsColorRangeWidgetVisible(true);
    ioLog->noteNumbers<Bar>(bar, {{&Bar::opacityChangingSignal, "opacityChangingSignal"},
                                  {&Bar::opacityChangedSignal, "opacityChangedSignal"},
                                  {&Bar::colorRangeMaskEnabledChangedSignal, "colorRangeMaskEnabledChangedSignal"},
                                  {&Bar::colorRangeMaskValueChangingSignal, "colorRangeMaskValueChangingSignal"},
                                  {&Bar::colorRangeMaskValueChangedSignal, "colorRangeMaskValueChangedSignal"}});
    ioLog->note(bar, &Bar::gradientShapeChangingSignal, "gradientShapeChangingSignal");
    ioLog->note(bar, &Bar::resetClickedSignal, "resetClickedSignal");
    // Only the linear bar gets the chooser. The radial one keeps the row as the bar itself builds
    // it.
    if (inLinear) {
        auto* shapes = new VeskLabeledGradientShapeComboWidget;
        shapes->setLabelText("Shape");
        // Set before its signal is connected, so the log hears only later choices.
        shapes->setGradientShapeAndBlockSignals(VXPreviewGradientShapeLinear);
        // The container is looked up by object name and must have a layout. Adding the chooser
        // there also hands its ownership to the bar.
        bar->findChild<QWidget*>("mRightSideButtons")->layout()->addWidget(shapes);
        ioLog->note(shapes, &VeskLabeledGradientShapeComboWidget::gradientShapeChangedSignal,
                    "gradientShapeChangedSignal");
    }
    return bar;
}

// Fixes the flag, so that the function has the single-argument signature of the table in
// createPage().
VeskToolOptionsBar* linearGradientBar(HostLog* ioLog)
{
    return gradientBar(ioLog, true);
}

VeskToolOptionsBar* radialGradientBar(HostLog* ioLog)
{
    return gradientBar(ioLog, false);
}

/// The host puts its own zoom control into the bar's row.
VeskToolOptionsBar* panAndZoomBar(HostLog* ioLog)
{
    auto* bar = new VeskPanAndZoomOptionsBar;
    auto* zoom = new VeskZoomPopupSliderEditWidget;
    zoom->setLabelText("Zoom");
    zoom->setValue(100);
    bar->layout()->addWidget(zoom);
    // The cast holds only while the bar's layout is a box layout. The stretch takes up the spare
    // width, so the zoom control keeps to its place instead of spreading along the row.
    static_cast<QBoxLayout*>(bar->layout())->addStretch(1);
    // The signal comes from the zoom control and not from the bar, and its name in the log says
    // so.
    ioLog->note(zoom, &VeskZoomPopupSliderEditWidget::valueChanged, "zoom valueChanged");
    return bar;
}

/// A row of tools over the stack of their bars, as a host's editing module has them. Picking a tool orders its bar
/// in and the last one out.
class ToolSwitcher : public QWidget
{
public:
    ToolSwitcher()
    {
        // The toolbar, the stack and the log already exist here, made by the member initializers.
        // Adding them to this layout makes them children of the switcher.
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins({});
        column->setSpacing(8);
        mTools->setSpacing(6);
        column->addWidget(mTools, 0, Qt::AlignLeft);
        column->addWidget(mStack);
        column->addWidget(mLog);

        // The order of these calls fixes both the order of the buttons and the index by which
        // pick() finds a tool. The log has to exist first, as each builder connects to it.
        addTool(new VeskMaskingBrushToolButton, maskingBrushBar(mLog));
        addTool(new VeskLineMaskToolButton, polygonalMaskBar(mLog));
        addTool(new VeskChiselBrushToolButton, chiselBar(mLog));
        addTool(new VeskRefineBrushToolButton, refineBar(mLog));
        addTool(new VeskRetouchToolButton, retouchBar(mLog));
        addTool(new VeskLiquifyToolButton, liquifyBar(mLog));
        addTool(new VeskQuickMaskToolButton, quickMaskBar(mLog));
        addTool(new VeskAIQuickMaskToolButton, quickMaskBar2(mLog));
        addTool(new VeskMaskingGradientLinearToolButton, linearGradientBar(mLog));
        addTool(new VeskMaskingGradientRadialToolButton, radialGradientBar(mLog));
        addTool(new VeskZoomToolButton, panAndZoomBar(mLog));
        // Brings the first bar in the same way as a click would. With mActive still -1, no bar is
        // ordered out before it.
        pick(0);
    }

private:
    void addTool(VeskToolButton* inButton, VeskToolOptionsBar* inBar)
    {
        // The index in the stack is used for mBars and mButtons too, so the three must grow
        // together. A bar added to the stack by another way would shift the later tools.
        const int index = mStack->addToolOptionsBar(inBar);
        mBars.append(inBar);
        mButtons.append(inButton);
        inButton->setCheckable(true);
        mTools->addButton(inButton);
        connect(inButton, &QAbstractButton::clicked, this, [this, index] { pick(index); });
    }

    void pick(int inIndex)
    {
        // Picking the active tool again changes nothing, so its bar is not ordered out and in
        // without need.
        if (inIndex == mActive)
            return;
        // The old bar is ordered out while it is still the visible one, and the new bar is ordered
        // in once the stack shows it. Going from tool 0 to tool 3 orders bar 0 out, switches the
        // stack to 3, checks button 3, orders bar 3 in and stores 3.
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
    // -1 means that no tool has been picked yet, which is the case only until the constructor
    // calls pick(0).
    int mActive = -1;
};

/// What the gear of the masking brush bar opens, laid out on the page with every pane open.
QWidget* openMaskingBrushPopup(QWidget& ioPage)
{
    // No log: the bar exists only for the sake of its popup.
    auto* bar = maskingBrushBar(nullptr);
    // The page becomes the owner of the bar, which has to stay alive behind its popup's controls.
    // As a child it would show up on the page, so it is hidden.
    bar->setParent(&ioPage);
    bar->hide();
    auto* panel = bar->overflowToolButton()->findChild<VeskPopupOverflowWidget*>();
    // The panes are opened before the panel is placed, so the row can take the size of the full
    // contents.
    for (VeskPane* pane : panel->findChildren<VeskPane*>())
        pane->setExpanded(true);
    // The flag Qt::Widget turns the popup from a window of its own into an ordinary child of the
    // page. Changing the parent hides a widget, so show() has to follow.
    panel->setParent(&ioPage, Qt::Widget);
    panel->show();
    return panel;
}

/// The overlay options of a strip that itself stays out of sight, laid out on the page.
QWidget* openOverlayOptions(QWidget& ioPage)
{
    // Asks for the popup, since without it the strip would have no popup button to look for below.
    auto* strip = maskPreview(nullptr, true);
    strip->setParent(&ioPage);
    strip->hide();
    QWidget* popup = strip->findChild<VeskPopupControlsButton*>()->popupWidget();
    // The same move as for the masking brush panel: out of its window, into the page, then shown
    // again.
    popup->setParent(&ioPage, Qt::Widget);
    popup->show();
    return popup;
}

/// A form lifts the caption of a tall row towards its top. A bar's texts stand in its middle, so the caption of the
/// row that was added last takes the row's whole height, and its text comes to stand in line with theirs.
void centreCaption(Sheet& ioSheet)
{
    auto* form = static_cast<QFormLayout*>(ioSheet.layout());
    // The row has to be in the form already, since the last one is looked up by rowCount() - 1. A
    // row that spans both columns has no label item, and an item may hold a layout instead of a
    // widget; in both cases nothing is done.
    if (QLayoutItem* caption = form->itemAt(form->rowCount() - 1, QFormLayout::LabelRole); caption && caption->widget())
        caption->widget()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    sheet->addSection("The bars of the editing tools");
    sheet->addWide(new ToolSwitcher);

    // The same bars side by side, as the stack shows only one at a time.
    auto* unheard = new HostLog;
    // The builders need a log to connect to, so these bars share one that is never seen. The page
    // owns it, as it is in no layout.
    unheard->setParent(sheet);
    unheard->hide();
    sheet->addSection("Each bar");
    // The element type makes the compiler choose the one-argument chiselBar(). The masking brush
    // has no entry: its builder returns another pointer type, which a function pointer does not
    // convert to.
    const std::pair<const char*, VeskToolOptionsBar* (*)(HostLog*)> bars[] = {
        {"Line mask", polygonalMaskBar},
        {"Chisel", chiselBar},
        {"Chisel, mode as a combo", chiselComboBar},
        {"Refine", refineBar},
        {"Retouch", retouchBar},
        {"Liquify", liquifyBar},
        {"Quick mask", quickMaskBar},
        {"Keep and erase", quickMaskBar2},
        {"Linear gradient", linearGradientBar},
        {"Radial gradient", radialGradientBar},
        {"Pan and zoom", panAndZoomBar},
    };
    for (const auto& [caption, create] : bars) {
        sheet->addRow(caption, {sized(create(unheard), 900)});
        // Has to follow its addRow() at once, because it works on whichever row is last.
        centreCaption(*sheet);
    }

    sheet->addSection("Behind the gear");
    sheet->addRow("Masking brush", {openMaskingBrushPopup(*sheet), openOverlayOptions(*sheet)});
    // The strip without its popup and without a log, to show the bare menu.
    sheet->addRow("Mask view menu", {maskPreview(nullptr, false)});
    return sheet;
}

const Page kPage(Area::Tools, "Option bars", createPage);

} // namespace
