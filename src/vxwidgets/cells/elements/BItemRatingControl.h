#pragma once

#include <vxcore/catalogue/VXExploreKey.h>
#include <vxwidgets/cells/elements/BItem.h>
#include <vxwidgets/cells/elements/BItemWidget.h>

#include <array>

class BItemColor;
class BItemTextButton;

/// The five stars of a cell. A click only asks for a rating: the stars change when the new metadata comes back.
class VXWIDGETS_EXPORT BItemRatingControl : public BItemWidget, public BItem
{
    Q_OBJECT

public:
    explicit BItemRatingControl(BrowserItem* inItem, QGraphicsItem* inParent = nullptr);

    int rating() const { return mRating; }
    void setRating(int inRating);

    void setColor(const BItemColor& inColor);
    void setButtonFont(const QFont& inFont);

    void paint(QPainter* ioPainter, const QStyleOptionGraphicsItem* inOption, QWidget* inWidget) override;

public Q_SLOTS:
    /// Asks for that many stars, or for none if the photo has that many already.
    void onClicked(VXExploreKey inKey, int inValue);

protected:
    void drawDebugOutlineChanged(bool inOn) override;

private:
    int mRating = 0;
    std::array<BItemTextButton*, 5> mStars{};
};
