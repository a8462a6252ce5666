/*
 * Holds controls in a row and moves itself into and out of the cell's layout. makeRow() has to run
 * before append(), which adds to that row.
 */
#include <vxwidgets/cells/kinds/VeskCellBar.h>

#include <QGraphicsLinearLayout>

VeskCellBar::VeskCellBar(QGraphicsLinearLayout* inCellLayout, Edge inEdge)
    : mCellLayout(inCellLayout)
    , mEdge(inEdge)
{
    setFlag(ItemHasNoContents);
    // mDocked starts out false, so this call really inserts the bar.
    setDocked(true);
}

QGraphicsLinearLayout* VeskCellBar::makeRow(qreal inSpacing, const QMarginsF& inMargins, Qt::Orientation inOrientation)
{
    mRow = new QGraphicsLinearLayout(inOrientation, this);
    mRow->setSpacing(inSpacing);
    mRow->setContentsMargins(inMargins.left(), inMargins.top(), inMargins.right(), inMargins.bottom());
    return mRow;
}

void VeskCellBar::append(QGraphicsWidget* inControl, Qt::Alignment inAlignment)
{
    mRow->addItem(inControl);
    mRow->setAlignment(inControl, inAlignment);
}

void VeskCellBar::setHeightRange(qreal inMinimum, qreal inMaximum)
{
    setMinimumHeight(inMinimum);
    setMaximumHeight(inMaximum);
}

void VeskCellBar::setDocked(bool inDocked)
{
    // Asking for the current state changes nothing, so a docked bar isn't inserted again.
    if (std::exchange(mDocked, inDocked) == inDocked)
        return;

    if (inDocked) {
        // Index 0 puts a top bar before everything else; -1 appends a bottom bar.
        mCellLayout->insertItem(mEdge == Edge::Top ? 0 : -1, this);
        show();
    } else {
        hide();
        mCellLayout->removeItem(this);
    }
}
