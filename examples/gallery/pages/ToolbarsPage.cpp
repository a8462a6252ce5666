/*
 * Builds a gallery page that shows tool buttons in three arrangements: grouped behind one widget,
 * nested or grouped with a menu behind them, and lined up in bars. createPage() puts up the
 * sections and calls one helper for each row, and each helper returns a widget that the sheet then
 * shows. The tool lists are made without parents, so the helpers have to give each button an
 * owner. The order inside the helpers matters: tools go in first, then the menu or the selection
 * is set up over them.
 */
#include "Page.h"

#include <vxwidgets/controls/frames/VeskLines.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/panes/toolbars/VeskHToolbar.h>
#include <vxwidgets/panes/toolbars/VeskNestedToolButton.h>
#include <vxwidgets/panes/toolbars/VeskToolButtonGroup.h>
#include <vxwidgets/panes/toolbars/VeskToolButtonItem.h>
#include <vxwidgets/panes/toolbars/VeskToolButtonMenuEntry.h>
#include <vxwidgets/panes/toolbars/VeskToolGroupWidget.h>
#include <vxwidgets/panes/toolbars/VeskToolGroupWidgetFactory.h>
#include <vxwidgets/panes/toolbars/VeskVToolbar.h>

#include <QBoxLayout>

namespace {

using namespace Gallery;
using namespace VeskToolConstants;

using Tools = QList<std::pair<RUXEditToolUiId, VeskToolButton*>>;

// Looks the group up by the active tool, then adds all the tools to it, so inActive should be one
// of those in inTools. The result of the lookup flag is not used here, as each call is meant to
// fill its group once.
QWidget* toolGroup(VeskToolGroupWidgetFactory& ioFactory, const Tools& inTools, RUXEditToolUiId inActive)
{
    bool created = false;
    VeskToolGroupWidget* group = ioFactory.getOrCreateToolGroupWidgetForTool(inActive, created);
    // Giving each button the group as its parent settles who deletes it, since the lists create
    // the buttons without one.
    for (const auto& [tool, button] : inTools) {
        // The real buttons stay out of sight; the group stands in for them.
        button->setParent(group);
        button->hide();
        group->addToolToGroup(tool, button->toolName(), button, button->shortcut());
    }
    // Comes after the loop, when the active tool is already among the group's tools.
    ioFactory.switchTools(inActive);
    return group;
}

void addToolGroups(Sheet& ioSheet)
{
    // Each entry pairs a tool's id with a new button. The list holds plain pointers and deletes
    // nothing; ownership begins in toolGroup().
    const Tools masking{{ToolMaskingBrush, new VeskMaskingBrushToolButton},
                        {ToolLinearGradient, new VeskMaskingGradientLinearToolButton},
                        {ToolRadialGradient, new VeskMaskingGradientRadialToolButton},
                        {ToolLineMask, new VeskLineMaskToolButton},
                        {ToolRefineBrush, new VeskRefineBrushToolButton},
                        {ToolChiselMask, new VeskChiselBrushToolButton}};
    const Tools retouching{{ToolEraser, new VeskBrivantEraserToolButton},
                           {ToolHealingBrush, new VeskHealingBrushToolButton},
                           {ToolCloneStamp, new VeskCloneStampToolButton}};
    const Tools liquifying{{ToolLiquifyPush, new VeskLiquifyToolButton},
                           {ToolLiquifyBloat, new VeskLiquifyBloatToolButton},
                           {ToolLiquifyPinch, new VeskLiquifyPinchToolButton}};

    // One factory serves all three groups. It is a local, so it ends with this function, while the
    // groups it gave out stay in the sheet's rows.
    VeskToolGroupWidgetFactory factory(nullptr);
    ioSheet.addRow("Masking", {toolGroup(factory, masking, ToolRadialGradient)});
    ioSheet.addRow("Retouching", {toolGroup(factory, retouching, ToolEraser)});
    ioSheet.addRow("Liquify", {toolGroup(factory, liquifying, ToolLiquifyPinch)});
}

// Collects several tools behind one button of the bar. The nested button starts with an empty
// image and shows inText.
void addNestedButton(VeskToolbar& ioBar, const QString& inText, const QList<VeskToolButton*>& inTools)
{
    auto* nested = new VeskNestedToolButton(QImage(), &ioBar);
    nested->setText(inText);
    for (VeskToolButton* tool : inTools)
        nested->addToolButton(tool);
    // The menu is set up once all the tools are in, and before the button joins the bar.
    nested->setupPopupMenu();
    ioBar.addButton(nested);
}

QWidget* nestedButtons()
{
    auto* bar = new VeskHToolbar;
    bar->setSpacing(6);
    addNestedButton(*bar, "Refine",
                    {new VeskRefineBrushToolButton, new VeskChiselBrushToolButton, new VeskBlurBrushToolButton});
    addNestedButton(*bar, "Retouch",
                    {new VeskHealingBrushToolButton, new VeskRetouchToolButton, new VeskCloneStampToolButton});
    // Clicks in code what a user could click, so that the page opens with this item already used.
    // The cast is unchecked: whatever stands at index 1 of the bar has to be a button, which
    // matters when items are added or reordered above.
    static_cast<QAbstractButton*>(bar->itemAt(1))->click();
    return bar;
}

// Makes the entries for the menu of the "More" item. It is called through that item's
// createArrayMenu signal, and each call builds a new list.
CFArrayRef furtherStyles()
{
    QList<VXRef<CBaseCore>> entries;
    for (const QString name : {"Astro", "Film", "", "High ISO"}) {
        const auto entry = makeRef<VeskToolButtonMenuEntry>();
        // The name serves as both text and id, so what the menu reports can be read as the style's
        // name.
        entry->setText(name);
        entry->setUUID(name);
        entries.append(entry);
    }
    return CFArrayCreate(entries);
}

// Builds a row of style items of which the group marks one as selected. The items' ids are their
// names, which is what lets setSelectedID() find "People" at the end.
QWidget* styleGroup()
{
    const std::pair<const char*, VeskToolButton::ButtonImage> kStyles[] = {
        {"General", VeskToolButton::PhotoTypeGeneral},
        {"People", VeskToolButton::PhotoTypePeople},
        {"Wildlife", VeskToolButton::PhotoTypeWildlife},
        {"More", VeskToolButton::OverflowImage}};

    auto* group = new VeskToolButtonGroup;
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins({});
    for (const auto& [name, image] : kStyles) {
        auto* item = new VeskToolButtonItem;
        item->setButtonImage(image);
        item->setText(name);
        item->setUUID(name);
        item->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // The layout belongs to the group, so adding an item also makes it the group's child.
        row->addWidget(item);
        // Whatever id an item reports becomes the group's selection. The group is the receiver, so
        // the connection ends with it and the captured pointer is not used later.
        QObject::connect(item, &VeskToolButtonItem::valueChanged, group,
                         [group](const QString& inUUID) { group->setSelectedID(inUUID, false); });
    }
    // Relies on "More" being the last row of kStyles; a style added after it would get the menu
    // instead.
    VeskToolButtonItem* more = group->toolButtons().constLast();
    // Overrides the text-under-icon style set in the loop. With InstantPopup a press opens the
    // menu at once instead of clicking the button.
    more->setToolButtonStyle(Qt::ToolButtonIconOnly);
    more->setPopupMode(QToolButton::InstantPopup);
    QObject::connect(more, &VeskToolButtonItem::createArrayMenu, furtherStyles);
    // Runs when the four items are in the row, and the first selection follows it.
    group->initialize();
    group->setSelectedID("People", false);
    return group;
}

QWidget* horizontalBar()
{
    auto* bar = new VeskHToolbar;
    bar->setSpacing(6);
    bar->addButton(checked(new VeskGridViewToolButton));
    bar->addButton(new VeskDetailViewToolButton);
    bar->addButton(new VeskFilmstripViewToolButton);
    bar->addButton(new VeskCompareViewToolButton);
    return bar;
}

// The two separators split the bar into crop and move, then text, then zoom.
QWidget* verticalBar()
{
    auto* bar = new VeskVToolbar;
    bar->addButton(checked(new VeskCropToolButton));
    bar->addButton(new VeskMoveToolButton);
    bar->addSeparator(new VeskHThinLine);
    bar->addButton(new VeskTextToolButton);
    bar->addSeparator(new VeskHThickLine);
    bar->addButton(new VeskZoomToolButton);
    return bar;
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    sheet->addSection("Tool groups");
    addToolGroups(*sheet);

    sheet->addSection("Buttons with more behind them");
    sheet->addRow("Nested", {nestedButtons(), new VeskLabel("Hold a button down for its other tools.")});
    sheet->addRow("Button group", {styleGroup()});

    sheet->addSection("Tool bars");
    sheet->addRow("Horizontal", {horizontalBar()});
    sheet->addRow("Vertical", {verticalBar()});
    return sheet;
}

// Constructed during static initialization. It gets createPage as a function pointer, so no widget
// is made at that point.
const Page kPage(Area::Panes, "Tool bars", createPage);

} // namespace
