#pragma once

#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>

/// A text button with a down arrow that opens its menu centred beneath itself, wherever it is pressed, and reports the
/// chosen entry with triggered(). Choose it over a combo box when the choices are actions or have sub-menus.
class VXWIDGETS_EXPORT VeskPopupMenuButton : public VeskToolButton
{
    Q_OBJECT

public:
    explicit VeskPopupMenuButton(QWidget* inParent = nullptr);

    /// Returns once the menu has closed.
    void popupMenu();

    /// Kept for the button's owner, which writes the tool tip.
    bool isShowingDefaultTooltip() const { return mShowDefaultTooltip; }
    void setShowDefaultTooltip(bool inShow) { mShowDefaultTooltip = inShow; }

    /// When off, a menu that would run past the bottom of the screen is lifted until it fits.
    bool isShowingMenuBelowButton() const { return mShowMenuBelowButton; }
    void setShowMenuBelowButton(bool inBelow) { mShowMenuBelowButton = inBelow; }

public Q_SLOTS:
    /// Emits triggered() for an entry, not counting separators, without triggering the action itself.
    void triggerActionByIndex(int inIndex);

protected:
    bool hitButton(const QPoint& inPos) const override;
    void mousePressEvent(QMouseEvent* inEvent) override;
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

private:
    QPoint calculatePopupMenuPosition(const QMenu& inMenu) const;

    bool mShowDefaultTooltip = true;
    bool mShowMenuBelowButton = true;
};
