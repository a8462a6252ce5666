#pragma once

#include <QAbstractButton>

/// A command button of a bar that the host may show, hide, enable, retitle and re-tip, and whose own tool tip it can
/// put back. The bar keeps one a button, and names its operations with VESK_TOOL_BAR_BUTTON.
class VXToolBarButton
{
public:
    /// Remembers the button's tool tip as it is now, as the one to put back.
    void attach(QAbstractButton* inButton)
    {
        mButton = inButton;
        mDefaultToolTip = inButton->toolTip();
    }

    QAbstractButton* button() const { return mButton; }
    void resetToolTip() const { mButton->setToolTip(mDefaultToolTip); }

private:
    QAbstractButton* mButton = nullptr;
    QString mDefaultToolTip;
};

/// The nine operations through which hosts reach such a button, as setGrowButtonText() and isGrowButtonVisible().
/// Whether it is enabled takes an argument that is not used, which hosts pass.
#define VESK_TOOL_BAR_BUTTON(Name, record)                                                                             \
    void set##Name##ButtonEnabled(bool inEnabled)                                                                      \
    {                                                                                                                  \
        record.button()->setEnabled(inEnabled);                                                                        \
    }                                                                                                                  \
    void set##Name##ButtonText(const QString& inText)                                                                  \
    {                                                                                                                  \
        record.button()->setText(inText);                                                                              \
    }                                                                                                                  \
    void set##Name##ButtonToolTip(const QString& inToolTip)                                                            \
    {                                                                                                                  \
        record.button()->setToolTip(inToolTip);                                                                        \
    }                                                                                                                  \
    void set##Name##ButtonVisible(bool inVisible)                                                                      \
    {                                                                                                                  \
        record.button()->setVisible(inVisible);                                                                        \
    }                                                                                                                  \
    bool is##Name##ButtonEnabled(bool /*inUnused*/) const                                                              \
    {                                                                                                                  \
        return record.button()->isEnabled();                                                                           \
    }                                                                                                                  \
    bool is##Name##ButtonVisible() const                                                                               \
    {                                                                                                                  \
        return record.button()->isVisible();                                                                           \
    }                                                                                                                  \
    void reset##Name##ButtonToolTip()                                                                                  \
    {                                                                                                                  \
        record.resetToolTip();                                                                                         \
    }
