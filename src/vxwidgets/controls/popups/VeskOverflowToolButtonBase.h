#pragma once

#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>

#include <QPointer>
#include <QTimer>

/// A tool button that owns a pop-up widget and shows it beside itself: at once on a press in InstantPopup mode, after
/// a short hold in DelayedPopup mode. The pop-up closes on Escape, Return and Enter, and when the pointer leaves both.
/// Choose it over a menu when the pop-up holds controls.
class VXWIDGETS_EXPORT VeskOverflowToolButtonBase : public VeskToolButton
{
    Q_OBJECT

public:
    explicit VeskOverflowToolButtonBase(QWidget* inParent = nullptr);
    explicit VeskOverflowToolButtonBase(const QIcon& inIcon, QWidget* inParent = nullptr);
    explicit VeskOverflowToolButtonBase(const QImage& inImage, QWidget* inParent = nullptr);
    ~VeskOverflowToolButtonBase() override;

    QWidget* popupWidget() const { return mPopupWidget; }
    /// Takes ownership of inWidget, which may be null, and deletes the previous pop-up.
    void setPopupWidget(QWidget* inWidget);

    virtual void showPopup();
    virtual void hidePopup();

Q_SIGNALS:
    void popupWillShow();
    void didHidePopup();

protected:
    bool isPopupVisible() const { return mPopupWidget && mPopupVisible; }

    /// Where a pop-up of this size would have its top-left corner, in the button's coordinates.
    virtual QPoint popupLocation(const QSize& inPopupSize) const;
    /// Moves the pop-up's rectangle so that all but its shadow lies within the bounds.
    virtual QRect contrainPopup(const QRect& inPopupRect, const QRect& inBounds) const;
    virtual void adjustPopupSizeAndLocation();

    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

private Q_SLOTS:
    virtual void onTimeOut();
    virtual void onPressed();
    virtual void onReleased();

private:
    void init();
    void deletePopup();
    QMargins shadowMargins() const;
    QRect popupGeometry(const QSize& inPopupSize) const;
    bool isPointerAway() const;
    void closeIfPressedOnButton(QPoint inGlobalPos);

    QPointer<QWidget> mPopupWidget;
    bool mPopupVisible = false;
    QTimer mHoldTimer;
};
