/*
 * Lays out the header row of a photo group, with a label on the left and buttons on the right, and
 * passes each click with the group to the edit handler. init() creates the buttons and must come
 * before setElementEnabled() and setElementMode(), which reach three of them by element number.
 * The label's text is not stored: drawLabel() has caption() count the marks anew at each drawing.
 */
#include <vxwidgets/cells/kinds/VeskSimilarGroupBrowserItem.h>

#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/browser/model/VeskBrowserModelItem.h>
#include <vxwidgets/cells/VeskBrowserItemEditHandler.h>
#include <vxwidgets/controls/buttons/VeskButton.h>

#include <QGraphicsLinearLayout>
#include <QGraphicsProxyWidget>
#include <QPainter>

#include <algorithm>

namespace {

// Serves both as the label's minimum height and as the fixed height of the cell, which keeps the
// two equal.
constexpr int kHeight = 30;

} // namespace

void VeskSimilarGroupBrowserItem::init(VeskBrowserModelItem* inItem)
{
    fillToEdges();
    mLayout->setOrientation(Qt::Horizontal);
    mLayout->setSpacing(4);

    addLabel();
    mLabel->setMinimumSize(60, kHeight);
    mLayout->setAlignment(mLabel, Qt::AlignLeft | Qt::AlignVCenter);

    mNewSubfolder = addButton(tr("New Subfolder"), &VeskBrowserItemEditHandler::newSubfolder);
    mDeleteAll = addButton(tr("Delete All"), &VeskBrowserItemEditHandler::deleteAll);
    mDeleteMarked = addButton(tr("Delete Marked"), &VeskBrowserItemEditHandler::deleteMarked);
    // Not kept in a member, because no element number refers to it; setElementEnabled() and
    // setElementMode() cannot change it.
    addButton(tr("Skip Group"), &VeskBrowserItemEditHandler::skipGroup);

    // Runs after the buttons exist, since setElementEnabled() dereferences them. Without a model
    // item all three start out disabled.
    for (const Element element : {NewSubfolderElement, DeleteMarkedElement, DeleteAllElement})
        setElementEnabled(element, inItem && inItem->getElementEnabled(element));
}

VeskButton* VeskSimilarGroupBrowserItem::addButton(const QString& inText, Action inAction)
{
    auto* button = new VeskButton(inText);
    button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    button->setMinimumHeight(20);
    // Lets the band show behind the rounded corners.
    button->setAttribute(Qt::WA_NoSystemBackground);

    // Queued, because the handler is likely to reload the grid and so to delete the button.
    connect(
        button, &VeskButton::clicked, this, [this, inAction] { perform(inAction); }, Qt::QueuedConnection);

    auto* proxy = new QGraphicsProxyWidget;
    // The proxy takes ownership of the button, and the deletion of either deletes the other, so
    // the returned pointer must not be deleted separately.
    proxy->setWidget(button);
    addPart(proxy);
    mLayout->setAlignment(proxy, Qt::AlignRight | Qt::AlignVCenter);
    return button;
}

// Handler and group are looked up when the queued click arrives, not when the button is made. If
// either is gone by then, the click does nothing.
void VeskSimilarGroupBrowserItem::perform(Action inAction) const
{
    const VXRef handler{mBrowserItem->getEditHandler()};
    const VXRef group{mBrowserItem->modelItem()};
    if (handler && group)
        std::invoke(inAction, *handler, group.get());
}

bool VeskSimilarGroupBrowserItem::getFixedHeight(int& outHeight)
{
    outHeight = kHeight;
    return true;
}

void VeskSimilarGroupBrowserItem::setElementEnabled(int inElement, bool inEnabled)
{
    if (inElement == NewSubfolderElement)
        mNewSubfolder->setEnabled(inEnabled);
    else if (inElement == DeleteMarkedElement)
        mDeleteMarked->setEnabled(inEnabled);
    else if (inElement == DeleteAllElement)
        mDeleteAll->setEnabled(inEnabled);
}

void VeskSimilarGroupBrowserItem::setElementMode(int inElement, int inMode)
{
    // A mode other than kRejectMode brings the delete wording back. Only the text changes: the
    // button still calls the handler method it was created with.
    const bool rejects = inMode == kRejectMode;
    if (inElement == DeleteMarkedElement)
        mDeleteMarked->setText(rejects ? tr("Reject Marked") : tr("Delete Marked"));
    else if (inElement == DeleteAllElement)
        mDeleteAll->setText(rejects ? tr("Reject All") : tr("Delete All"));
}

void VeskSimilarGroupBrowserItem::resized(const QSizeF& inSize)
{
    VeskHeaderCellKind::resized(inSize);
    // Wanting the whole row keeps the buttons at their least.
    mLabel->setPreferredWidth(inSize.width());
}

QString VeskSimilarGroupBrowserItem::caption(const VeskBrowserModelItem& inGroup) const
{
    const auto isMarked = [this](const VeskBrowserModelItem* inPhoto) {
        return controller()->isChecked(inPhoto->key());
    };
    const auto marked = std::ranges::count_if(inGroup.getChildren(), isMarked);
    // With two checked photos among five visible ones, a group labelled "Beach" reads "Beach | 2
    // of 5 Marked". The label is joined on after the arg() calls, so a "%1" within it is left as
    // it is.
    return inGroup.label() + tr(" | %1 of %2 Marked").arg(marked).arg(inGroup.visibleChildrenCount());
}

void VeskSimilarGroupBrowserItem::drawLabel(QPainter* ioPainter, const VeskBrowserModelItem& inItem,
                                            const QSize& inSize) const
{
    // TextSingleLine turns line breaks in a label into spaces, so the caption cannot run out of
    // the row's height.
    ioPainter->drawText(QRect(QPoint(2, 0), inSize), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                        caption(inItem));
}
