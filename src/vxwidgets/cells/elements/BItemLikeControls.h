#pragma once

#include <vxwidgets/cells/elements/BItemIconControl.h>
#include <vxwidgets/cells/elements/BItemMetadataParams.h>
#include <vxwidgets/cells/elements/BItemTextButton.h>
#include <vxwidgets/cells/elements/BItemWidget.h>

// The controls with which a photo is liked or disliked on its cell. The library's cells use BItemLikeControl2; the
// others are for cell kinds of the host's.

/// What the like controls share: a BrowserItemUserFlag that changes on a click if the host agrees.
class VXWIDGETS_EXPORT BItemLikeState
{
public:
    virtual ~BItemLikeState();

    int state() const { return mState; }
    /// BItemMetadataParams::kNotSet looks and acts like BrowserItemUserFlagNone.
    void setState(int inState);

protected:
    virtual void showState() = 0;

    bool isLiked() const { return mState == BrowserItemUserFlagLike; }
    bool isDisliked() const { return mState == BrowserItemUserFlagDislike; }

    void request(BrowserItem* inItem, BrowserItemUserFlag inFlag);
    /// Asks for the flag, or for none if the photo has it already.
    void requestToggle(BrowserItem* inItem, BrowserItemUserFlag inFlag);
    /// Goes round from none to liked to disliked.
    void requestNext(BrowserItem* inItem);

private:
    int mState = BrowserItemUserFlagNone;
};

/// Three icons: like, clear and dislike.
class VXWIDGETS_EXPORT BItemUserFlagControl : public BItemWidget, public BItem, public BItemLikeState
{
    Q_OBJECT

public:
    explicit BItemUserFlagControl(BrowserItem* inItem, QGraphicsItem* inParent = nullptr);

    /// Changes to the icons that suit the cell's selection.
    void refreshIconState();

    void paint(QPainter* ioPainter, const QStyleOptionGraphicsItem* inOption, QWidget* inWidget) override;

public Q_SLOTS:
    void onClicked(VXExploreKey inKey, int inValue);

protected:
    QSizeF sizeHint(Qt::SizeHint inWhich, const QSizeF& inConstraint = QSizeF()) const override;
    void showState() override;

private:
    BItemIconControl* mLike;
    BItemIconControl* mClear;
    BItemIconControl* mDislike;
};

/// One icon that goes through the three states.
class VXWIDGETS_EXPORT BItemLikeControl : public BItemIconControl, public BItemLikeState
{
    Q_OBJECT

public:
    explicit BItemLikeControl(BrowserItem* inItem, QGraphicsItem* inParent = nullptr);

public Q_SLOTS:
    void onClicked(VXExploreKey inKey, int inValue);

protected:
    void showState() override;
};

/// One glyph that goes through the three states. It is blank until the first setState().
class VXWIDGETS_EXPORT BItemLikeControl2 : public BItemTextButton, public BItemLikeState
{
    Q_OBJECT

public:
    explicit BItemLikeControl2(BrowserItem* inItem, QGraphicsItem* inParent = nullptr);

    /// The font of the full heart and the cross. The empty heart has one of its own.
    void setButtonFont(const QFont& inFont) override;

public Q_SLOTS:
    void onClicked();

protected:
    void showState() override;

private:
    void applyFont();

    QFont mBaseFont;
};

/// Two icons, a heart and a dislike mark, each of which toggles.
class VXWIDGETS_EXPORT BItemLikeDualControl : public BItemWidget, public BItem, public BItemLikeState
{
    Q_OBJECT

public:
    explicit BItemLikeDualControl(BrowserItem* inItem, QGraphicsItem* inParent = nullptr);

    /// Changes to the icons that suit the cell's selection.
    void refreshIconState();
    void updateButtons();

public Q_SLOTS:
    void onHeartClicked(VXExploreKey inKey, int inValue);
    void onDislikeClicked(VXExploreKey inKey, int inValue);

protected:
    void showState() override;

private:
    BItemIconControl* mHeart;
    BItemIconControl* mDislike;
};

/// Two glyphs, a heart and a cross, each of which toggles.
class VXWIDGETS_EXPORT BItemLikeDualControl2 : public BItemWidget, public BItem, public BItemLikeState
{
    Q_OBJECT

public:
    explicit BItemLikeDualControl2(BrowserItem* inItem, QGraphicsItem* inParent = nullptr);

    void updateButtons();

public Q_SLOTS:
    void onHeartClicked();
    void onDislikeClicked();

protected:
    void showState() override;

private:
    BItemTextButton* mHeart;
    BItemTextButton* mDislike;
};
