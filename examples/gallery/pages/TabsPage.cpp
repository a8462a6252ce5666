/*
 * Builds the gallery page for draggable tab rows, tabbed panels and a location selector.
 * createPage() fills a Sheet section by section from small helpers, which return widgets with no
 * parent and leave their placing to the sheet. The tabbed panels differ only in style, alignment
 * and collapse mode, and their pages come from one slider builder. The location rows are the only
 * part with state of its own: a list of visited paths that two signal handlers share.
 */
#include "Page.h"

#include <vxwidgets/controls/frames/VeskFramePane.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/panes/tabs/VeskCommonTabSelector.h>
#include <vxwidgets/panes/tabs/VeskTabDraggableWidget.h>
#include <vxwidgets/panes/tabs/VeskTabbedWidget.h>

#include <QBoxLayout>

namespace {

using namespace Gallery;

// Used for both the tabbed panels and the location selector, so that they line up on the page.
constexpr int kPanelWidth = 280;

// The name serves as key and as caption, so the names in one row have to differ. "Levels" is the
// one tab added with a true flag.
QWidget* tabRow(VeskButton::ButtonStyleFlag inStyle)
{
    auto* row = new VeskTabDraggableWidget;
    row->setTabButtonStyle(inStyle);
    for (const QString name : {"Navigator", "Levels", "Info", "History", "Snapshots"})
        row->addTabButton(name, new VeskButton(name), name == "Levels");
    // Finds the tab by the name it was added under, so this has to come after the loop.
    row->setTabButtonEnabled("Snapshots", false);
    return row;
}

// Makes one slider per pair, in the order given.
QWidget* sliders(const QList<std::pair<QString, int>>& inValues)
{
    auto* page = new VeskFramePane;
    auto* layout = new QVBoxLayout(page);
    for (const auto& [label, value] : inValues) {
        auto* slider = new VeskHSliderEditWidget;
        slider->setLabelText(label);
        // The range is set before the value, so that a negative start such as -46 already lies
        // within it.
        slider->setMinimum(-100);
        slider->setMaximum(100);
        slider->setValue(value);
        layout->addWidget(slider);
    }
    // Takes up the spare height below, which keeps the sliders together at the top of a taller
    // page.
    layout->addStretch();
    return page;
}

// The same three tabs go into each panel, so that only the arguments tell the panels apart. "Tone"
// is the one added with a true flag.
VeskTabbedWidget* panel(VeskTabbedWidget::TabStyle inStyle, VeskTabbedWidget::TabAlignment inAlignment,
                        VeskTabbedWidget::CollapseMode inMode)
{
    auto* tabs = sized(new VeskTabbedWidget, kPanelWidth, 170);
    tabs->setTabStyle(inStyle);
    tabs->setTabAlignment(inAlignment);
    tabs->setCollapseMode(inMode);
    tabs->addTab("Tone", "Tone", sliders({{"Exposure", 18}, {"Contrast", 12}, {"Highlights", -46}}), true);
    tabs->addTab("Colour", "Colour", sliders({{"Temperature", 14}, {"Tint", -4}, {"Vibrance", 20}}));
    tabs->addTab("Detail", "Detail", sliders({{"Structure", 25}, {"Haze", -10}}));
    return tabs;
}

/// A selector whose back button undoes its jumps, and a label that follows it.
QList<QWidget*> location(const QString& inPath)
{
    auto* selector = sized(new VeskCommonTabSelector, kPanelWidth);
    auto* label = new VeskLabel;
    // Both handlers below hold this pointer by value, so the history lives as long as their
    // connections. It starts with one entry, and showLatest() needs at least one, because it calls
    // last().
    const auto visited = std::make_shared<QList<VXQtPath>>(1, VXQtPath(inPath, true));
    // Brings selector, back button and label in line with the end of the history. At the start the
    // size is 1 and back is off; after one jump it is 2 and back is on; going back makes it 1 and
    // turns it off again.
    const auto showLatest = [=] {
        selector->changeCurrentPath(0, visited->last());
        selector->setBackEnabled(visited->size() > 1);
        label->setText(visited->last().text());
    };
    QObject::connect(selector, &VeskCommonTabSelector::jumpSignal, label, [=](const VXQtPath& inFolder) {
        visited->append(inFolder);
        showLatest();
    });
    // Relies on back being disabled at one entry: removing the starting path would leave nothing
    // for last() to return.
    QObject::connect(selector, &VeskCommonTabSelector::tempBackSignal, label, [=] {
        visited->removeLast();
        showLatest();
    });
    showLatest();
    return {selector, label};
}

QWidget* createPage()
{
    using Tabs = VeskTabbedWidget;
    auto* sheet = new Sheet;
    sheet->addSection("Draggable tabs: hold one for a moment, then move it");
    sheet->addRow("Standard", {tabRow(VeskButton::TabButtonStyle)});
    sheet->addRow("Segmented", {tabRow(VeskButton::SegmentedButtonStyle)});
    sheet->addRow("Transparent", {tabRow(VeskButton::TransparentTabButtonStyle)});

    sheet->addSection("Tabbed widgets: hover over the tabs for their menu");
    sheet->addColumns(
        {{"Always open", panel(Tabs::StandardTabs, Tabs::AlignCenter, Tabs::NeverCollapse)},
         {"Folds on a second click", panel(Tabs::SegmentedTabs, Tabs::AlignLeft, Tabs::CollapseOnClick)},
         {"Open under the pointer", panel(Tabs::TransparentTabs, Tabs::AlignRight, Tabs::CollapseOnLeave)}});

    sheet->addSection("Location selector");
    sheet->addRow("Folder", location("/photos/2024/Iceland/South coast"));
    // A raw string, so the backslashes of the network path stand as they are.
    sheet->addRow("Network", location(R"(\\studio\archive\Weddings\June)"));
    return sheet;
}

// Constructed during static initialization. It is given the function itself, so no widget is built
// at this point.
const Page kPage(Area::Panes, "Tabs", createPage);

} // namespace
