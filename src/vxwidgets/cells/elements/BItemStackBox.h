#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QRectF>
#include <QStaticText>

class QPainter;

/// The tag in a thumbnail's corner that tells of a stack: "5" on a small pile while the stack is collapsed, "2/5" on a
/// single box while it is expanded.
class VXWIDGETS_EXPORT BItemStackBox
{
public:
    /// A count below 1 means that there is no stack, and a position below 1 that it is collapsed.
    void setStack(int inCount, int inPosition);
    void clear() { setStack(-1, -1); }

    QString text() const { return mText.text(); }
    /// Where the box was last painted; null when there is none to click.
    QRectF rect() const { return mRect; }

    /// How far into the picture the box reaches from the left; 0 when there is none.
    int reach() const;

    /// Paints the box a little way in from the top left corner of a picture.
    void paint(QPainter* ioPainter, const QPoint& inCorner);

private:
    QStaticText mText;
    bool mCollapsed = false;
    QRectF mRect;
};
