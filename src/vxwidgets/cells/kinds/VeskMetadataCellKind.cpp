/*
 * Arranges three label rows and two rotate buttons in two bars, and decides which of them show.
 * Both bars have to be built before the other methods run, as these use the rows and buttons
 * unchecked. refreshCellStyle() hands the theme's labels and style to the rows, and setMetadata()
 * hands them the record. updateControlVisibility() then weighs hover, selection, theme and cell
 * width, and ends by fitting the top margins to the rows that result.
 */
#include <vxwidgets/cells/kinds/VeskMetadataCellKind.h>

#include <vxwidgets/cells/elements/BItemDynamicWidget.h>
#include <vxwidgets/cells/elements/BItemTextButton.h>
#include <vxwidgets/cells/elements/BItemWidget.h>
#include <vxwidgets/cells/theme/VeskBrowserThemeFactory.h>

#include <QGraphicsLinearLayout>

#include <algorithm>

namespace {

constexpr qreal kRotateButtonWidth = 20;
constexpr qreal kNoLimit = -1;

bool holdsText(const BItemDynamicWidget* inRow)
{
    return !inRow->requiresStretch();
}

} // namespace

VeskMetadataCellKind::VeskMetadataCellKind(BrowserItem* inCell, QGraphicsLinearLayout* inLayout,
                                           const BarStyle& inStyle)
    : VeskCellKind(inCell, inLayout)
    , mBarStyle(inStyle)
{
}

void VeskMetadataCellKind::addTopBar()
{
    mTopBar = addBar(VeskCellBar::Edge::Top);
    mTopBar->makeRow(0, {});

    // An empty, expanding item that pushes the two rows apart. It paints nothing, hence the flag.
    mSpacer = new BItemWidget;
    mSpacer->setFlag(QGraphicsItem::ItemHasNoContents);
    mSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    mLeftRow = addRow(mTopBar, Qt::AlignLeft | Qt::AlignVCenter);
    mTopBar->append(mSpacer);
    mRightRow = addRow(mTopBar, Qt::AlignRight | Qt::AlignVCenter);
}

void VeskMetadataCellKind::addBottomBar()
{
    mBottomBar = addBar(VeskCellBar::Edge::Bottom);
    mBottomBar->makeRow(0, {2, 0, 2, 4});

    mRotateLeft = addRotateButton(false);
    mBottomRow = addRow(mBottomBar, Qt::AlignCenter);
    mRotateRight = addRotateButton(true);
}

BItemDynamicWidget* VeskMetadataCellKind::addRow(VeskCellBar* ioBar, Qt::Alignment inAlignment)
{
    auto* row = new BItemDynamicWidget;
    row->configure(mBrowserItem);
    row->setAlignOptions(inAlignment.toInt() | Qt::TextSingleLine);
    ioBar->append(row, inAlignment);
    return row;
}

BItemTextButton* VeskMetadataCellKind::addRotateButton(bool inRight)
{
    auto* button = makeControl<BItemTextButton>(mBottomBar);
    button->setText(inRight ? BItemTextButton::kGlyphRotateRight : BItemTextButton::kGlyphRotateLeft);
    button->setMinimumWidth(kRotateButtonWidth);
    button->setMaximumWidth(kRotateButtonWidth);
    // Hidden until updateControlVisibility() finds that the cell can be rotated.
    button->hide();
    connect(button, &BItemTextButton::clicked, this, [this, inRight] { requestRotation(inRight); });

    mBottomBar->append(button, (inRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    addClickTarget(button);
    return button;
}

void VeskMetadataCellKind::refreshCellStyle(VeskBrowserTheme* inTheme)
{
    const bool outlined = mBrowserItem->drawDebugOutline();
    mBadgesEnabled = inTheme->showEditBadges();
    applyBarHeights(inTheme->size());

    for (BItemTextButton* button : {mRotateLeft, mRotateRight}) {
        button->setButtonFont(VeskBrowserThemeFactory::getFont(inTheme->size(), true));
        button->setColor(BItemColor::foregroundOf(inTheme));
        button->setDrawDebugOutline(outlined);
    }

    mLeftRow->initialize(inTheme->leftLabel(), inTheme->showLeftLabel());
    mRightRow->initialize(inTheme->rightLabel(), inTheme->showRightLabel());
    mBottomRow->initialize(inTheme->bottomLabel(), inTheme->showBottomLabel());
    for (BItemDynamicWidget* row : rows()) {
        row->setStyle(inTheme);
        row->setDrawDebugOutline(outlined);
    }
    // Asked only after initialize() has given both rows their labels. The spacer is for two rows
    // without text; as soon as one holds text, it goes.
    mSpacer->setVisible(mLeftRow->requiresStretch() && mRightRow->requiresStretch());
    mTopBar->row()->invalidate();
}

void VeskMetadataCellKind::applyBarHeights(VeskBrowserTheme::Size inSize)
{
    if (inSize == VeskBrowserTheme::Size::Small) {
        mTopBar->setHeightRange(mBarStyle.smallTopMinimum, mBarStyle.smallTopMaximum);
        mBottomBar->setHeightRange(mBarStyle.smallBottom, mBarStyle.smallBottom);
    } else if (inSize == VeskBrowserTheme::Size::Large) {
        mTopBar->setHeightRange(26, 34);
        mBottomBar->setHeightRange(27, 27);
    } else {
        // A previous theme may have left its limits on the bars, so they have to be replaced here
        // too.
        mTopBar->setHeightRange(kNoLimit, kNoLimit);
        mBottomBar->setHeightRange(kNoLimit, kNoLimit);
    }
}

// Example: in a cell 160 wide, labels that need 50 and 60 leave 160 - 110 - 8 = 42. An indent of
// 40 fits and makes the left margin 44; one of 48 doesn't, and the margin stays 4.
void VeskMetadataCellKind::applyTopMargins()
{
    constexpr qreal kSide = 4;
    const qreal labels =
        mLeftRow->effectiveSizeHint(Qt::MinimumSize).width() + mRightRow->effectiveSizeHint(Qt::MinimumSize).width();
    // Half an indent would still let the labels run into whatever sits in the corner, so there is all or none.
    mTopIndentFits = mTopIndent <= cellSize().width() - labels - 2 * kSide;
    const qreal indent = mTopIndentFits ? mTopIndent : 0;
    mTopBar->row()->setContentsMargins(kSide + indent, theme()->size() == VeskBrowserTheme::Size::Small ? 0 : 4, kSide,
                                       2);
}

void VeskMetadataCellKind::setLabelOptions(const BItemLabelOptions& inProvider)
{
    for (BItemDynamicWidget* row : rows())
        row->setLabelOptions(inProvider);
}

void VeskMetadataCellKind::clearMetadata()
{
    // Otherwise a selected cell would keep its rows up because of a hover that belonged to its
    // former contents.
    mRevealed = false;
    for (BItemDynamicWidget* row : rows())
        row->clearMetadata();
}

void VeskMetadataCellKind::setMetadata(const BItemMetadataParams& inMetadata)
{
    for (BItemDynamicWidget* row : rows())
        row->setMetadata(inMetadata);
}

void VeskMetadataCellKind::updateControlVisibility(bool inForce)
{
    // Without bars there is nothing to decide, so the rows and mRevealed stay as they were.
    if (mBrowserItem->isTinyMode()) {
        mTopBar->setDocked(false);
        mBottomBar->setDocked(false);
        return;
    }
    if (mShowMetadataControls)
        mTopBar->setDocked(true);
    mBottomBar->setDocked(true);

    const bool wide = isWide();
    const bool hovered = mBrowserItem->hovering();
    const bool selected = mBrowserItem->selected();
    // Hovering starts it and selection can only prolong it. Hover, select and leave: the rows stay
    // up. Deselect, and they are released; selecting again without the pointer doesn't bring them
    // back by this route.
    mRevealed = hovered || (mRevealed && selected);

    const auto updateRow = [&](BItemDynamicWidget* ioRow, bool inOnSelection) {
        const bool always = ioRow->visibleType() == VeskBrowserTheme::VisibleType::Always;
        // Selection alone brings up a row that holds text; one that doesn't also needs
        // inOnSelection. However much a row is wanted, a narrow cell or switched-off metadata
        // controls still keep it hidden.
        const bool wanted = always || mRevealed || (selected && (inOnSelection || holdsText(ioRow)));
        const bool allowed = wanted && wide && mShowMetadataControls;
        ioRow->updateControlVisibility(inForce, allowed);
        return allowed;
    };
    const bool showsRight = updateRow(mRightRow, !mBarStyle.coverPicture);
    const bool showsLeft = updateRow(mLeftRow, !mBarStyle.coverPicture);
    // This row never comes up on selection alone unless it holds text, whatever the bar style.
    updateRow(mBottomRow, false);

    const bool canRotate = wide && (hovered || selected) && mShowRotateControl && theme()->showRotateArrows();
    mRotateLeft->setVisible(canRotate);
    mRotateRight->setVisible(canRotate);

    // A bar over the picture has to go as a whole when it has nothing to show. The bottom one also
    // holds the rotate buttons, so hover or selection brings it up even if its row is empty.
    if (mBarStyle.coverPicture) {
        using enum VeskBrowserTheme::VisibleType;
        const auto when = mBottomRow->visibleType();
        constexpr auto kNone = VeskBrowserLabelType::None;
        mTopBar->setVisible((showsLeft && theme()->leftLabel() != kNone)
                            || (showsRight && theme()->rightLabel() != kNone));
        mBottomBar->setVisible(hovered || selected || when == Always || (when == AtRest && holdsText(mBottomRow)));
    }
    // Comes after the rows are updated, since the margins depend on the rows' minimum widths, and
    // before the layouts are activated, so that they use the new margins.
    applyTopMargins();
    activateLayouts();
}

void VeskMetadataCellKind::updateText(bool inElideNow)
{
    for (BItemDynamicWidget* row : rows())
        row->updateLabels(inElideNow);
}

void VeskMetadataCellKind::hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent)
{
    if (isUserScrolling())
        return;

    // The first row to take the event ends the search, in the order of rows(): right, left,
    // bottom.
    for (BItemDynamicWidget* row : rows()) {
        if (row->hoverEnter(inEvent))
            return;
    }
}

bool VeskMetadataCellKind::ignoreMouseClick(const QPoint& inScenePos)
{
    const auto takesClick = [&](const BItemDynamicWidget* inRow) { return inRow->ignoreMouseClick(inScenePos); };
    return std::ranges::any_of(rows(), takesClick) || VeskCellKind::ignoreMouseClick(inScenePos);
}
