/*
 * Shows tool buttons with large tool tips, and below them the content of those tips as fixed
 * cards. One set of buttons serves both parts: the cards are read from the buttons, which are then
 * placed in rows.
 */
#include "EditingTools.h"
#include "Page.h"

#include <vxwidgets/controls/toolbuttons/VeskModuleButton.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/controls/toolbuttons/VeskToolTipContent.h>
#include <vxwidgets/controls/windows/VeskToolTipContentFrame.h>

#include <QGridLayout>

namespace {

constexpr qsizetype kButtonsPerRow = 15;
constexpr int kCardsPerRow = 3;

// Makes one button per type, in the order of the list.
template <typename... Buttons>
QList<VeskToolButton*> create(Gallery::ButtonList<Buttons...>)
{
    return {new Buttons...};
}

/// What the button's large tool tip shows, as a widget that stays on the page.
QWidget* cardFor(const VeskToolButton& inButton)
{
    auto* card = new VeskToolTipContentFrame(nullptr);
    // As a plain widget the frame can be laid out in the grid instead of floating as a window.
    card->setWindowFlags(Qt::Widget);
    // A button without a tool tip text is titled with its tool name.
    const QString title = inButton.toolTip().isEmpty() ? inButton.toolName() : inButton.toolTip();
    auto* content = new VeskToolTipContent(card->body());
    content->setToolTip(inButton.toolTipImage(), title, inButton.toolTipDetailed(), inButton.toolTipUrl());
    // Measured after the content is set, since the hint depends on it.
    card->setFixedSize(card->sizeHint());
    return card;
}

// Fills row by row: with three cards per row, index 4 goes to row 1, column 1.
QWidget* topAlignedGrid(const QList<QWidget*>& inCards)
{
    auto* holder = new QWidget;
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins({});
    for (int index = 0; index < inCards.size(); ++index)
        grid->addWidget(inCards[index], index / kCardsPerRow, index % kCardsPerRow, Qt::AlignTop);
    // The empty column after the last card takes the spare width, so the cards stay at the left.
    grid->setColumnStretch(kCardsPerRow, 1);
    return holder;
}

QWidget* createPage()
{
    // Set on the class and not on one button, so it is not limited to the buttons of this page.
    VeskToolButton::setShowLargeToolTipPref([] { return true; });

    const auto tools =
        create(Gallery::kEditingTools + Gallery::ButtonList<VeskShareToolButton, VeskExportToolButton>());
    QList<QWidget*> cards;
    for (const VeskToolButton* tool : tools)
        cards.append(cardFor(*tool));

    auto* sheet = new Gallery::Sheet;
    sheet->addSection("Rest the pointer on a button");
    // A list of derived pointers does not convert to a list of QWidget pointers, so it is copied
    // through iterators.
    const QList<QWidget*> buttons(tools.begin(), tools.end());
    // mid() stops at the end of the list: 20 buttons would give rows of 15 and 5.
    for (qsizetype first = 0; first < buttons.size(); first += kButtonsPerRow)
        sheet->addRow({}, buttons.mid(first, kButtonsPerRow));
    sheet->addSection("Every tip");
    sheet->addWide(topAlignedGrid(cards));
    return sheet;
}

const Gallery::Page kPage(Gallery::Area::Controls, "Large tool tips", createPage);

} // namespace
