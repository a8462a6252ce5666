/*
 * Builds a section title from two layers: paint() fills the band, and a child widget on top of it
 * sets the pen and the font, then leaves the text to the subclass's drawLabel().
 * updateSubElements() and resized() use that widget unchecked, so addLabel() has to run before
 * either of them.
 */
#include <vxwidgets/cells/kinds/VeskHeaderCellKind.h>

#include <vxcore/platform/VXDpiUtils.h>
#include <vxwidgets/cells/elements/BItemWidget.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QPainter>

class VeskHeaderCellKind::TextWidgetPrivate : public BItemWidget
{
public:
    explicit TextWidgetPrivate(const VeskHeaderCellKind& inKind)
        : mKind(inKind)
    {
    }

    void paint(QPainter* ioPainter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const VeskBrowserModelItem* item = mKind.mBrowserItem->modelItem();
        if (!item)
            return;

        VXDpiUtils::configureQPainterForDpi(ioPainter);
        ioPainter->setPen(VeskStyleTheme::instance().windowTextColor());
        ioPainter->setFont(VeskFont::largeFontPlus());
        mKind.drawLabel(ioPainter, *item, {int(size().width()), int(size().height())});
    }

private:
    const VeskHeaderCellKind& mKind;
};

void VeskHeaderCellKind::addLabel()
{
    mLabel = new TextWidgetPrivate(*this);
    addPart(mLabel);
}

void VeskHeaderCellKind::updateSubElements()
{
    mLabel->update();
}

void VeskHeaderCellKind::resized(const QSizeF& inSize)
{
    mLabel->setMaximumSize(inSize - QSizeF(2, 4));
}

void VeskHeaderCellKind::paint(QPainter* ioPainter)
{
    // The gap is at the left and the top only: a cell of 100 by 30 gets a band of 98 by 28 at (2,
    // 2), which reaches the right and bottom edges.
    ioPainter->fillRect(QRect(QPoint(2, 2), cellSize() - QSize(2, 2)),
                        VeskStyleTheme::instance().paneBackgroundColor(VeskPalette::Normal));
}
