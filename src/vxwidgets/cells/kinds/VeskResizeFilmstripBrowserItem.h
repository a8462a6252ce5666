#pragma once

#include <vxwidgets/cells/kinds/VeskFilmStripCellKind.h>

#include <array>

/// A photo that is about to be resized: its name, its thumbnail, and a table of its size before and after. The kind of
/// VeskBrowserCellStyle::ResizeFilmstrip, and of ResizeFilmstripWithoutSizes, which leaves the table blank.
class VXWIDGETS_EXPORT VeskResizeFilmstripBrowserItem : public VeskFilmStripCellKind
{
    Q_OBJECT

public:
    VeskResizeFilmstripBrowserItem(BrowserItem* inCell, QGraphicsLinearLayout* inLayout);

    void init(VeskBrowserModelItem* inItem) override;
    bool isCompatible(VeskBrowserModelItem* inItem, VKGVMode inMode, VeskBrowserTheme* inTheme,
                      ExploreItemType inType) override;

    /// The record's pixelSize is the size to come; without one, the model's dimensions are.
    void setMetadata(const BItemMetadataParams& inMetadata) override;
    void updateText(bool inElideNow) override;
    void updateControlVisibility(bool inForce) override;
    void paint(QPainter* ioPainter) override;

protected:
    void resized(const QSizeF& inSize) override;

private:
    struct SizeRow
    {
        BItemText* label = nullptr;
        BItemText* size = nullptr;
    };

    void addTitleBar();
    void addSizeTable();
    SizeRow makeSizeRow(const QString& inLabel);
    std::array<BItemText*, 4> tableTexts() const { return {mSource.label, mSource.size, mResize.label, mResize.size}; }
    void updateSizes();

    SizeRow mSource;
    SizeRow mResize;
    QSize mPixelSize;
    bool mInExpandedStack = false;
};
