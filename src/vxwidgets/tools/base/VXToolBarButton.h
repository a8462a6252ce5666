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

/// The operations through which hosts reach a bar's button, as setDeleteButtonEnabled() and isDeleteButtonVisible().
/// Whether it is enabled takes an argument that is not used, which hosts pass.
#define VESK_TOOL_BAR_BUTTON_ENABLED(Name, button)                                                                     \
    void set##Name##ButtonEnabled(bool inEnabled)                                                                      \
    {                                                                                                                  \
        button->setEnabled(inEnabled);                                                                                 \
    }                                                                                                                  \
    bool is##Name##ButtonEnabled(bool /*inUnused*/) const                                                              \
    {                                                                                                                  \
        return button->isEnabled();                                                                                    \
    }

#define VESK_TOOL_BAR_BUTTON_VISIBLE(Name, button)                                                                     \
    void set##Name##ButtonVisible(bool inVisible)                                                                      \
    {                                                                                                                  \
        button->setVisible(inVisible);                                                                                 \
    }                                                                                                                  \
    bool is##Name##ButtonVisible() const                                                                               \
    {                                                                                                                  \
        return button->isVisible();                                                                                    \
    }

/// All of them, with the text and the tool tip, for a button kept in a VXToolBarButton.
#define VESK_TOOL_BAR_BUTTON(Name, record)                                                                             \
    VESK_TOOL_BAR_BUTTON_ENABLED(Name, record.button())                                                                \
    VESK_TOOL_BAR_BUTTON_VISIBLE(Name, record.button())                                                                \
    void set##Name##ButtonText(const QString& inText)                                                                  \
    {                                                                                                                  \
        record.button()->setText(inText);                                                                              \
    }                                                                                                                  \
    void set##Name##ButtonToolTip(const QString& inToolTip)                                                            \
    {                                                                                                                  \
        record.button()->setToolTip(inToolTip);                                                                        \
    }                                                                                                                  \
    void reset##Name##ButtonToolTip()                                                                                  \
    {                                                                                                                  \
        record.resetToolTip();                                                                                         \
    }
