#pragma once

#include <vxwidgets/cells/elements/BItemLabelOptions.h>
#include <vxwidgets/cells/elements/BItemTextButton.h>

class QMenu;

/// The small square that shows a photo's colour label on its cell, and opens the menu of labels when it is pressed.
class VXWIDGETS_EXPORT BItemLabelControl2 : public BItemTextButton
{
    Q_OBJECT

public:
    explicit BItemLabelControl2(BrowserItem* inItem, QGraphicsItem* inParent = nullptr);

    QString label() const { return mLabel; }
    void setLabel(const QString& inLabel);

    /// Without a provider there are no colours and no menu.
    void setLabelOptions(const BItemLabelOptions& inProvider);

public Q_SLOTS:
    /// Asks for the label in the "label" property of the action that sent the signal.
    void onMenuItemTriggered(bool inChecked);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* inEvent) override;

private:
    void showSwatch(bool inFilled, const QColor& inColor);
    void fillMenu(QMenu* ioMenu);

    QString mLabel;
    QMap<QString, QColor> mLabelColors;
    BItemLabelOptions mLabelOptions;
};
