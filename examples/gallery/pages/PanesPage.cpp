/*
 * Builds a page of sample pane stacks: a plain one, one with selectable and movable panes, one in
 * list style, and an overflow panel. Small factories make the rows, which section groups into
 * subpanes and Adjustment into the contents of a pane. addAdjustment then puts these into a
 * VeskPanes and copies settings from it, so each stack has to be configured before it is filled.
 * sidePanel and titled add the heading, and createPage arranges the results in columns.
 */
#include "Page.h"

#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/choices/VeskLabeledComboWidget.h>
#include <vxwidgets/controls/choices/VeskSegmentedWidget.h>
#include <vxwidgets/controls/containers/VeskScrollArea.h>
#include <vxwidgets/controls/sliders/VeskGradientSliders.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/panes/overflow/VeskOverflowToolButton.h>
#include <vxwidgets/panes/overflow/VeskPopupOverflowWidget.h>
#include <vxwidgets/panes/panes/VeskPaneControlsWidget.h>
#include <vxwidgets/panes/panes/VeskPanes.h>
#include <vxwidgets/panes/subpanes/VeskSubPane.h>

#include <QBoxLayout>

namespace {

using namespace Gallery;

constexpr int kPanelWidth = 320;

// Makes a labelled slider row of the given class, with a range of -100 to 100 unless told
// otherwise. The concrete type is returned so that callers such as balance can go on to set what
// only that class has.
template <typename Row = VeskHSliderEditWidget>
Row* slider(const QString& inLabel, int inValue, int inMinimum = -100, int inMaximum = 100)
{
    auto* row = new Row;
    row->setLabelText(inLabel);
    // The range comes first, so that the value is set against its final limits.
    row->setMinimum(inMinimum);
    row->setMaximum(inMaximum);
    row->setValue(inValue);
    // A double click on the label returns the row to 0, not to inValue, so a range should include
    // 0.
    QObject::connect(row, &Row::labelDoubleClicked, row, [row] { row->setValue(0); });
    return row;
}

// A slider for quantities that cannot be negative: the minimum is 0, and the maximum stays at the
// default of 100.
QWidget* amount(const QString& inLabel, int inValue)
{
    return slider(inLabel, inValue, 0);
}

QWidget* balance(const QString& inLabel, int inValue, const QColor& inFrom, const QColor& inTo)
{
    auto* row = slider<VeskGradientHSliderEditWidget>(inLabel, inValue);
    row->setGradientColors(inFrom, inTo);
    return row;
}

QWidget* choice(const QString& inLabel, const QStringList& inItems)
{
    auto* combo = new VeskLabeledComboWidget;
    combo->setLabelText(inLabel);
    combo->addItems(inItems);
    return combo;
}

QWidget* segments(const QStringList& inItems)
{
    auto* widget = new VeskSegmentedWidget;
    for (const QString& item : inItems)
        widget->addItem(item);
    return widget;
}

// Puts the rows below each other in inWidget, which takes them over as children and must not have
// a layout yet. It returns inWidget with its own type, so that calls can be nested.
template <typename Widget>
Widget* stacking(Widget* inWidget, const QList<QWidget*>& inRows, int inSpacing = 6, QMargins inMargins = {})
{
    auto* layout = new QVBoxLayout(inWidget);
    layout->setContentsMargins(inMargins);
    layout->setSpacing(inSpacing);
    for (QWidget* row : inRows)
        layout->addWidget(row);
    return inWidget;
}

VeskSubPane* section(const QString& inTitle, const QList<QWidget*>& inRows, bool inExpanded = true)
{
    auto* subPane = new VeskSubPane;
    subPane->setHeaderTitle(inTitle);
    subPane->setControls(stacking(new QWidget, inRows));
    subPane->setPaneExpanded(inExpanded);
    return subPane;
}

// A section with a switch in its header. It starts collapsed whatever inOn says: "Sharpening" is
// on, yet its sliders are hidden at first.
VeskSubPane* optionalSection(const QString& inTitle, bool inOn, const QList<QWidget*>& inRows)
{
    VeskSubPane* subPane = section(inTitle, inRows, false);
    subPane->setHeaderOnOffEnabled(true);
    subPane->setHeaderOnOffChecked(inOn);
    return subPane;
}

/// The contents of a pane, with a reset button in the header.
class Adjustment : public VeskPaneControlsWidget
{
public:
    Adjustment(const QString& inTitle, bool inOn, const QList<QWidget*>& inSections)
    {
        setWindowTitle(inTitle);
        setOnOffVisible(true);
        setOnOffChecked(inOn);
        // Set directly, so that the initial state does not depend on onOnOffChanged being called.
        // The sections added next are disabled too if the pane starts switched off, since children
        // follow their parent.
        setEnabled(inOn);
        stacking(this, inSections, 0);
    }

protected:
    // Switching the pane off greys out its contents but leaves their values as they are.
    void onOnOffChanged(bool inChecked) override { setEnabled(inChecked); }

    QWidget* createHeader() override
    {
        auto* reset = new VeskToolButton;
        reset->setButtonImage(VeskToolButton::ResetImage);
        reset->setCheckable(false);
        reset->setIconSize({14, 14});
        reset->setFixedSize(24, 24);
        // The rows are looked up at the time of the click and at any depth, which reaches the
        // sliders inside the sections. They go to 0 rather than to their initial values, so
        // "Exposure" goes from 18 to 0. Combo boxes and the switches of sections are not touched.
        connect(reset, &QAbstractButton::clicked, this, [this] {
            for (auto* row : findChildren<VeskHSliderEditWidgetBase*>())
                row->setValue(0);
        });
        return reset;
    }
};

// Adds a pane and wires it up. The cast is not checked at run time, so addControlsWidget has to
// return a VeskPane here.
void addAdjustment(VeskPanes* ioPanes, Adjustment* inAdjustment, bool inExpanded = false)
{
    auto* pane = static_cast<VeskPane*>(ioPanes->addControlsWidget(inAdjustment, inExpanded));
    pane->setHeaderControlsVisibleWhenExpanded(true);
    pane->setExpanded(inExpanded);
    // These are read from the stack only once, now. setPanesSelectable and setPanesMoveable must
    // therefore be called before the first pane is added, as effectPanes and layerPanes do. Names
    // can be edited just where panes can be selected.
    pane->setSelectable(ioPanes->arePanesSelectable());
    pane->setHeaderNameEditable(ioPanes->arePanesSelectable());
    pane->setMoveable(ioPanes->arePanesMoveable());
    // The signal carries only positions, so the pane is looked up by its old index when the move
    // is reported. With ioPanes as the context, the connection ends when the stack is destroyed.
    QObject::connect(pane, &VeskPane::paneMoved, ioPanes,
                     [ioPanes](int inFrom, int inTo) { ioPanes->movePane(ioPanes->paneAtIndex(inFrom), inTo, false); });
}

VeskPanes* developPanes()
{
    auto* panes = new VeskPanes;
    // The rows have no parent while they are in the list; section hands them to a widget through
    // stacking.
    const QList<QWidget*> basics{section({}, {choice("Profile", {"Standard", "Landscape", "Portrait", "Neutral"})}),
                                 section("Tone", {slider("Exposure", 18), slider("Contrast", 12),
                                                  slider("Highlights", -46), slider("Shadows", 35)}),
                                 section("White balance", {balance("Temperature", 14, {70, 120, 220}, {235, 190, 70}),
                                                           balance("Tint", -4, {80, 180, 90}, {200, 80, 200})}),
                                 section("Presence", {slider("Vibrance", 20), slider("Saturation", 0)})};
    addAdjustment(panes, new Adjustment("Basics", true, basics), true);
    addAdjustment(panes,
                  new Adjustment("Detail", true,
                                 {optionalSection("Sharpening", true, {amount("Amount", 40), amount("Radius", 10)}),
                                  optionalSection("Noise", false, {amount("Luminance", 0), amount("Colour", 25)})}));
    addAdjustment(panes,
                  new Adjustment("Lens", false, {section({}, {slider("Distortion", 0), slider("Fall-off", 0)})}));
    return panes;
}

VeskPanes* effectPanes()
{
    auto* panes = new VeskPanes;
    panes->setPanesSelectable(true);
    panes->setPanesMoveable(true);
    const QList<QWidget*> vignette{
        section({}, {segments({"Darken", "Soften", "Lighten"}), amount("Amount", 42), amount("Size", 68),
                     amount("Feather", 80)}),
        section("Blending", {choice("Mode", {"Normal", "Multiply", "Overlay", "Luminosity"}), amount("Opacity", 100)}),
        optionalSection("Protect highlights", true, {amount("Threshold", 75)}),
        optionalSection("Protect skin", false, {amount("Range", 30)})};
    addAdjustment(panes, new Adjustment("Glow", true, {section({}, {amount("Amount", 25), amount("Halo", 50)})}), true);
    addAdjustment(panes, new Adjustment("Vignette", true, vignette));
    addAdjustment(panes, new Adjustment("Film grain", true, {section({}, {amount("Amount", 15), amount("Size", 30)})}));
    addAdjustment(panes, new Adjustment("Split tone", false, {section({}, {slider("Balance", 0)})}));
    // Has to wait until the panes are added, since the pane is looked up by index.
    panes->setSelectedPane(static_cast<VeskPane*>(panes->paneAtIndex(1)));
    return panes;
}

VeskPanes* layerPanes()
{
    auto* panes = new VeskPanes;
    panes->setPaneStyle(VeskFramePane::PaneStyleList);
    panes->setPanesSelectable(true);
    panes->setPanesMoveable(true);
    // sidePanel reads this setting for its check box, so it must be made before the stack is
    // passed on.
    panes->setSoloPaneEnabled(true);
    for (const char* name : {"Brighter foreground", "Evening sky", "Background"})
        addAdjustment(panes, new Adjustment(name, true, {section({}, {amount("Opacity", 85)})}));
    panes->setSelectedPane(static_cast<VeskPane*>(panes->paneAtIndex(1)));
    return panes;
}

/// For the button and its panel alike.
template <typename Overflow>
Overflow* withBrushOptions(Overflow* inOverflow)
{
    inOverflow->setTitle("Brush options");
    // Returns the pane, so that each call below can adjust it further: the first is switched on,
    // the second collapsed.
    const auto add = [&](const QString& inTitle, const QList<QWidget*>& inRows) {
        VeskPane* pane = inOverflow->addPane(stacking(new VeskPaneControlsWidget, inRows), inTitle);
        pane->setOnOffVisible(true);
        return pane;
    };
    add("Pen pressure", {sized(amount("Size", 60), 240), amount("Opacity", 100)})->setOnOffChecked(true);
    add("Spacing", {amount("Distance", 25)})->setExpanded(false);
    return inOverflow;
}

QWidget* titled(const QString& inTitle, const QString& inHint, QWidget* inControl, QWidget* inBody)
{
    auto* title = new VeskLabel(inTitle);
    title->setLabelStyle(VeskLabel::H1Style);
    auto* heading = new QHBoxLayout;
    heading->addWidget(title, 1);
    heading->addWidget(inControl);

    // stacking creates the layout with just the hint in it. The heading is then inserted above the
    // hint and the body added below, where its stretch gives it the remaining height.
    auto* panel = sized(stacking(new QWidget, {new VeskLabel(inHint)}), kPanelWidth);
    // The cast holds because stacking installs a QVBoxLayout.
    auto* layout = static_cast<QVBoxLayout*>(panel->layout());
    layout->insertLayout(0, heading);
    layout->addWidget(inBody, 1);
    return panel;
}

QWidget* sidePanel(const QString& inTitle, const QString& inHint, VeskPanes* inPanes)
{
    auto* solo = new VeskCheckBox("Solo");
    // Takes the state from the stack before the signal is connected, so this first setting is not
    // sent back to it.
    solo->setChecked(inPanes->isSoloPaneEnabled());
    QObject::connect(solo, &QAbstractButton::toggled, inPanes, &VeskPanes::setSoloPaneEnabled);

    auto* area = new VeskScrollArea;
    area->setWidget(inPanes);
    return titled(inTitle, inHint, solo, area);
}

QWidget* overflow()
{
    auto* openPanel = withBrushOptions(new VeskPopupOverflowWidget);
    // Clears the popup's window flags, so that it sits in the page as an ordinary child instead of
    // opening as a window.
    openPanel->setWindowFlags(Qt::Widget);
    return titled("Overflow", "The panel that the gear button opens.", withBrushOptions(new VeskOverflowToolButton),
                  openPanel);
}

QWidget* createPage()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    // Adding an integer to QMargins adds it to each side, which gives 24 all round.
    row->setContentsMargins(QMargins() + 24);
    row->setSpacing(24);
    row->addWidget(sidePanel("Develop", "Alt-click a title to take its sections along.", developPanes()));
    row->addWidget(sidePanel("Effects", "Click to select, drag a title to reorder.", effectPanes()));
    auto* lastColumn = new QVBoxLayout;
    row->addLayout(lastColumn);
    // Of the two panels in this column, only the layers have a stretch and take the spare height;
    // the overflow panel stays below them.
    lastColumn->addWidget(sidePanel("Layers", "The list style. Double-click to rename.", layerPanes()), 1);
    lastColumn->addWidget(overflow());
    // Takes up spare width at the right, so that the columns stay together at the left.
    row->addStretch(1);
    return page;
}

const Page kPage(Area::Panes, "Panes", createPage);

} // namespace
