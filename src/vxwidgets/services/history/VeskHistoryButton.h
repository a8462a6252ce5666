#pragma once

#include <vxwidgets/controls/buttons/VeskButton.h>

#include <QHash>
#include <QIcon>

/// The button that shows the history. While it is checked, a click anywhere but on its left edge also asks to revert.
/// Its icon takes the colour of its label, which the theme sets apart from each of the button's fills.
class VXWIDGETS_EXPORT VeskHistoryButton : public VeskButton
{
    Q_OBJECT

public:
    explicit VeskHistoryButton(QWidget* inParent = nullptr);

Q_SIGNALS:
    void revertClicked();

protected:
    void initStyleOption(QStyleOptionButton* outOption) const override;
    bool event(QEvent* inEvent) override;
    void mousePressEvent(QMouseEvent* inEvent) override;
    void mouseReleaseEvent(QMouseEvent* inEvent) override;

private:
    bool isInRevertZone(QPoint inPosition) const;

    bool mPressedInRevertZone = false;
    /// The icon in each colour that its label has taken, for the icon whose cache key is mTintedIconsOf.
    mutable QHash<QRgb, QIcon> mTintedIcons;
    mutable qint64 mTintedIconsOf = 0;
};
