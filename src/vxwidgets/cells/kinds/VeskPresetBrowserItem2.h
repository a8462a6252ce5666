#pragma once

#include <vxwidgets/cells/kinds/VeskCroppedPicture.h>
#include <vxwidgets/cells/kinds/VeskPresetTileCellKind.h>

#include <QFont>
#include <QStaticText>

/// A rounded tile filled with a preset's preview, with its name on a band along the bottom. It has no sub-controls. The
/// kind of VeskBrowserCellStyle::PresetTile.
class VXWIDGETS_EXPORT VeskPresetBrowserItem2 : public VeskPresetTileCellKind
{
    Q_OBJECT

public:
    VeskPresetBrowserItem2(BrowserItem* inCell, VeskBrowserTheme* inTheme, QGraphicsLinearLayout* inLayout);

    void init(VeskBrowserModelItem* /*inItem*/) override {}
    void updateText(bool inElideNow) override;
    /// Leaves the painter clipped to the tile, for the cell's drop markers.
    void paint(QPainter* ioPainter) override;

protected:
    QPoint heartPosition(const QSize& inHeart) const override;
    bool hasHeart() const override;
    qreal inset() const override;
    void offerToolTip(const QPoint& inScreenPos) const override;

private:
    /// The name as it was last drawn, and what that depends on.
    struct Caption
    {
        QString name;
        QFont font;
        int room = 0;
        QStaticText text;
    };

    void paintPreview(QPainter* ioPainter);
    void paintBand(QPainter* ioPainter);
    const QStaticText& caption(const QFont& inFont, int inRoom);

    QString mName;
    Caption mCaption;
    VeskCroppedPicture mPreview;
};
