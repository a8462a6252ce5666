#pragma once

#include <vxwidgets/cells/kinds/VeskCellKind.h>

/// A row of the preset browser's list: the name, and at the right a heart that makes a preset a favourite, or an arrow
/// for a category. The kind of VeskBrowserCellStyle::PresetList; with a theme of another style it stays empty.
class VXWIDGETS_EXPORT VeskListBrowserItem : public VeskCellKind
{
    Q_OBJECT

public:
    VeskListBrowserItem(BrowserItem* inCell, VeskBrowserTheme* inTheme, QGraphicsLinearLayout* inLayout);

    /// Follows the size of the large font.
    static int listRowHeight();

    void init(VeskBrowserModelItem* inItem) override;
    bool isCompatible(VeskBrowserModelItem* inItem, VKGVMode inMode, VeskBrowserTheme* inTheme,
                      ExploreItemType inType) override;
    int getMinCellWidth() override { return 125; }
    bool getFixedHeight(int& outHeight) override;

    /// Rows show their selection by their ink, so this turns the theme's selection band off.
    void refreshCellStyle(VeskBrowserTheme* inTheme) override;

    void updateText(bool inElideNow) override;
    void updatePix() override;
    void updateSubElements() override;
    void paint(QPainter* ioPainter) override;

    void hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* inEvent) override;
    bool mousePressEvent(QGraphicsSceneMouseEvent* inEvent) override;
    bool ignoreMouseClick(const QPoint& inScenePos) override;

protected:
    void resized(const QSizeF& inSize) override;

private:
    bool hasListTheme() const { return mTheme && mTheme->implementation() == VeskBrowserCellStyle::PresetList; }
    /// Null when the row shows none.
    QImage icon() const;
    QRect iconRect(const QImage& inIcon) const;
    bool isOnHeart(const QPointF& inPos) const;

    VeskCellBar* mRow = nullptr;
    BItemText* mName = nullptr;
};
