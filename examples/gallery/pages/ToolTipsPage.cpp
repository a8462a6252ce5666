#include "Page.h"

#include <vxwidgets/controls/toolbuttons/VeskModuleButton.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/controls/toolbuttons/VeskToolTipContent.h>
#include <vxwidgets/controls/windows/VeskToolTipContentFrame.h>

namespace {

constexpr qsizetype kButtonsPerRow = 15;
constexpr qsizetype kCardsPerRow = 3;

template <typename... Buttons>
QList<VeskToolButton*> create()
{
    return {new Buttons...};
}

/// What the button's large tool tip shows, as a widget that stays on the page.
QWidget* cardFor(const VeskToolButton& inButton)
{
    auto* card = new VeskToolTipContentFrame(nullptr);
    card->setWindowFlags(Qt::Widget);
    const QString title = inButton.toolTip().isEmpty() ? inButton.toolName() : inButton.toolTip();
    auto* content = new VeskToolTipContent(card->body());
    content->setToolTip(inButton.toolTipImage(), title, inButton.toolTipDetailed(), inButton.toolTipUrl());
    card->setFixedSize(card->sizeHint());
    return card;
}

void addRows(Gallery::Sheet& ioSheet, const QList<QWidget*>& inWidgets, qsizetype inPerRow)
{
    for (qsizetype first = 0; first < inWidgets.size(); first += inPerRow)
        ioSheet.addRow({}, inWidgets.mid(first, inPerRow));
}

QWidget* createPage()
{
    VeskToolButton::setShowLargeToolTipPref([] { return true; });

    const auto tools =
        create<VeskAdjustableGradientToolButton, VeskAdjustmentBrushToolButton, VeskAIQuickMaskToolButton,
               VeskBlurBrushToolButton, VeskBrivantBrushToolButton, VeskBrivantEraserToolButton,
               VeskChiselBrushToolButton, VeskCloneStampToolButton, VeskCropToolButton, VeskGenerativeEraserToolButton,
               VeskHealingBrushToolButton, VeskLineMaskToolButton, VeskLiquifyBloatToolButton,
               VeskLiquifyPinchToolButton, VeskLiquifyToolButton, VeskMaskingBrushToolButton,
               VeskMaskingGradientLinearToolButton, VeskMaskingGradientRadialToolButton, VeskMoveToolButton,
               VeskOmnicutToolButton, VeskPortraitToolButton, VeskQuickMaskToolButton, VeskRefineBrushToolButton,
               VeskRetouchToolButton, VeskSegmentAnythingMaskToolButton, VeskSegmentAnythingToolButton,
               VeskTextToolButton, VeskZoomToolButton, VeskShareToolButton, VeskExportToolButton>();
    QList<QWidget*> cards;
    for (const VeskToolButton* tool : tools)
        cards.append(cardFor(*tool));

    auto* sheet = new Gallery::Sheet;
    sheet->addSection("Rest the pointer on a button");
    addRows(*sheet, {tools.begin(), tools.end()}, kButtonsPerRow);
    sheet->addSection("Every tip");
    addRows(*sheet, cards, kCardsPerRow);
    return sheet;
}

const Gallery::Page kPage(Gallery::Area::Controls, "Large tool tips", createPage);

} // namespace
