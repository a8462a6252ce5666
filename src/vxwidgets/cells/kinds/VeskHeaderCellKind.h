#pragma once

#include <vxwidgets/cells/kinds/VeskCellKind.h>

/// The base of the kinds that title a section of a grid: a band across the whole row with a label on it. A header is
/// built for one model item and is never recycled for another.
class VXWIDGETS_EXPORT VeskHeaderCellKind : public VeskCellKind
{
public:
    using VeskCellKind::VeskCellKind;

    bool isCompatible(VeskBrowserModelItem*, VKGVMode, VeskBrowserTheme*, ExploreItemType) override { return false; }
    int getMinCellWidth() override { return 0; }

    void updateSubElements() override;
    void paint(QPainter* ioPainter) override;

protected:
    /// Appends the widget on which drawLabel() paints; init() has to call this.
    void addLabel();
    /// The pen and the font are set.
    virtual void drawLabel(QPainter* ioPainter, const VeskBrowserModelItem& inItem, const QSize& inSize) const = 0;

    void resized(const QSizeF& inSize) override;

    QGraphicsWidget* mLabel = nullptr;

private:
    class TextWidgetPrivate;
};
