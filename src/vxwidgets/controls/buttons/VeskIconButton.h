#pragma once

#include <vxwidgets/controls/buttons/VeskButton.h>

/// A 12 by 12 pixel button that shows one glyph and never takes the focus, for the corner of a preview. The style draws
/// it as a disc, which it tells from other buttons by its class.
class VXWIDGETS_EXPORT VeskIconButton : public VeskButton
{
    Q_OBJECT

public:
    /// For hosts that dress the button with style sheets. It is up to them to fill in the "$THEME_" placeholders.
    static const QString kStyleSheetIcon;
    static const QString kStyleSheetIconActive;

    explicit VeskIconButton(QWidget* inParent = nullptr);

    /// Chooses the glyph by name. "preview_toggle" is the only name so far; any other changes nothing.
    void setIconStyle(const QString& inStyle, const QString& inToolTip);

    /// A flag for the owner's use, which each click flips. It does not change the look.
    bool isActivated() const { return mActivated; }
    void setActivated(bool inActivated) { mActivated = inActivated; }

protected Q_SLOTS:
    void onClicked();

private:
    bool mActivated = false;
};
