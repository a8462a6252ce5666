#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/browser/VeskBrowserKinds.h>
#include <vxwidgets/cells/elements/BItemLabelOptions.h>
#include <vxwidgets/cells/elements/BItemWidget.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>

class BItemColor;
class BItemLabelControl2;
class BItemLikeControl2;
class BItemRatingControl;
class BItemText;
class BrowserItem;
class QGraphicsLinearLayout;
struct BItemMetadataParams;

/// One label slot of a cell. The cell's theme says what it holds (the stars and the colour label, the like button, or a
/// text) and when that shows.
class VXWIDGETS_EXPORT BItemDynamicWidget : public BItemWidget
{
public:
    BItemDynamicWidget();

    /// Comes before initialize().
    void configure(BrowserItem* inItem) { mItem = inItem; }
    /// The alignment of a text that initialize() makes from now on.
    void setAlignOptions(int inFlags) { mAlignOptions = inFlags; }
    /// Builds the controls, unless they are of that type already.
    void initialize(VeskBrowserLabelType inLabelType, VeskBrowserTheme::VisibleType inVisibleType);
    VeskBrowserTheme::VisibleType visibleType() const { return mVisibleType; }

    void setStyle(VeskBrowserTheme* inTheme);
    void setDrawDebugOutline(bool inOn);
    void setLabelOptions(const BItemLabelOptions& inProvider);

    void setMetadata(const BItemMetadataParams& inParams);
    void clearMetadata();
    /// Asks the model for the text again.
    void updateLabels(bool inElideNow);

    /// Whether any control shows, or the slot is one that always counts as shown.
    bool isVisible() const;
    /// Whether the photo has a value for this slot, or the slot is one that always counts as shown.
    bool isMetadataVisible() const;
    /// True unless the slot holds a text, which takes up spare room by itself.
    bool requiresStretch() const { return !mText; }

    /// Shows or hides the controls to suit the cell's state. \a inAllow has no say over a text.
    void updateControlVisibility(bool inForce, bool inAllow);
    /// Offers the text as a tool tip; false if there is no text, or the user is scrolling.
    bool hoverEnter(QGraphicsSceneHoverEvent* inEvent);
    /// Whether a click there belongs to one of the controls that show.
    bool ignoreMouseClick(const QPoint& inScenePos) const;

protected:
    QSizeF sizeHint(Qt::SizeHint inWhich, const QSizeF& inConstraint = QSizeF()) const override;

private:
    void build();
    void tearDown();
    void append(QGraphicsWidget* inControl);
    void setTextColor(const BItemColor& inColor);
    void setFonts(const QFont& inGlyphFont, const QFont& inTextFont);
    void showValues(int inRating, int inUserFlag, const QVariant& inLabel);

    bool hasValue() const;
    bool isCellActive() const;
    bool showsText() const;

    BrowserItem* mItem = nullptr;
    QGraphicsLinearLayout* mLayout;
    VeskBrowserTheme::VisibleType mVisibleType{};
    VeskBrowserLabelType mLabelType = VeskBrowserLabelType::Name;
    int mAlignOptions = 0;
    BItemLabelOptions mLabelOptions;
    bool mBuilt = false;

    BItemRatingControl* mRating = nullptr;
    QGraphicsWidget* mSpacer = nullptr;
    BItemLabelControl2* mLabelControl = nullptr;
    BItemLikeControl2* mLike = nullptr;
    BItemText* mText = nullptr;
};
