#pragma once

#include <vxwidgets/cells/kinds/VeskCellKind.h>

#include <array>

class BItemDynamicWidget;
class BItemTextButton;

/// The base of the kinds that show the theme's three labels: the left and the right one in a bar at the top, and the
/// third in a bar at the bottom, between two rotate buttons. What lies between the bars is up to the subclass, whose
/// init() calls addTopBar(), adds its picture and calls addBottomBar(). VeskSquarePhotoBrowserItem shows how.
class VXWIDGETS_EXPORT VeskMetadataCellKind : public VeskCellKind
{
public:
    void refreshCellStyle(VeskBrowserTheme* inTheme) override;
    void setLabelOptions(const BItemLabelOptions& inProvider) override;
    void setBadgesEnabled(bool inEnabled) override { mBadgesEnabled = inEnabled; }
    void setShowRotateControl(bool inShow) override { mShowRotateControl = inShow; }
    void setShowMetaDataControls(bool inShow) override { mShowMetadataControls = inShow; }

    void clearMetadata() override;
    void setMetadata(const BItemMetadataParams& inMetadata) override;
    void updateControlVisibility(bool inForce) override;
    void updateText(bool inElideNow) override;

    void hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent) override;
    bool ignoreMouseClick(const QPoint& inScenePos) override;

protected:
    /// In what the subclasses' bars differ.
    struct BarStyle
    {
        /// The heights with a small theme; those with a large one are the same for all.
        int smallTopMinimum;
        int smallTopMaximum;
        int smallBottom;
        /// Bars that cover the picture hide while they are empty, and selecting a cell doesn't bring them up.
        bool coverPicture;
    };

    VeskMetadataCellKind(BrowserItem* inCell, QGraphicsLinearLayout* inLayout, const BarStyle& inStyle);

    void addTopBar();
    void addBottomBar();

    /// Keeps the left label out of the corner when the top bar has room for both. When it has not, the labels take the
    /// whole bar and topIndentFits() says so, and what sits in the corner has to move below the bar.
    void setTopIndent(int inIndent) { mTopIndent = inIndent; }
    bool topIndentFits() const { return mTopIndentFits; }
    bool badgesEnabled() const { return mBadgesEnabled; }

    VeskCellBar* mTopBar = nullptr;
    VeskCellBar* mBottomBar = nullptr;

private:
    std::array<BItemDynamicWidget*, 3> rows() const { return {mRightRow, mLeftRow, mBottomRow}; }
    BItemDynamicWidget* addRow(VeskCellBar* ioBar, Qt::Alignment inAlignment);
    BItemTextButton* addRotateButton(bool inRight);
    void applyBarHeights(VeskBrowserTheme::Size inSize);
    void applyTopMargins();

    const BarStyle mBarStyle;
    BItemDynamicWidget* mLeftRow = nullptr;
    BItemDynamicWidget* mRightRow = nullptr;
    BItemDynamicWidget* mBottomRow = nullptr;
    QGraphicsWidget* mSpacer = nullptr;
    BItemTextButton* mRotateLeft = nullptr;
    BItemTextButton* mRotateRight = nullptr;
    int mTopIndent = 0;
    bool mTopIndentFits = true;
    bool mShowMetadataControls = true;
    bool mShowRotateControl = false;
    bool mBadgesEnabled = true;
    /// The pointer brought the rows up, and the item has been hovered or selected ever since.
    bool mRevealed = false;
};
