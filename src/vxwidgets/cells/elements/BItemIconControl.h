#pragma once

#include <vxcore/catalogue/VXExploreKey.h>
#include <vxwidgets/browser/BrowserIconCode.h>
#include <vxwidgets/cells/elements/BItem.h>
#include <vxwidgets/cells/elements/BItemWidget.h>

/// A clickable icon in a cell, such as a check mark: one of the controller's badge images.
class VXWIDGETS_EXPORT BItemIconControl : public BItemWidget, public BItem
{
    Q_OBJECT

public:
    explicit BItemIconControl(BrowserItem* inItem, QGraphicsItem* inParent = nullptr);

    BrowserIconCode iconCode() const { return mIconCode; }
    /// Also resizes the control to the new image.
    void setIconCode(BrowserIconCode inCode);
    /// Changes to the variant of the icon that suits the cell's selection.
    void refreshIconState();

    /// What clicked() reports.
    int value() const { return mValue; }
    void setValue(int inValue) { mValue = inValue; }

    void paint(QPainter* ioPainter, const QStyleOptionGraphicsItem* inOption, QWidget* inWidget) override;

Q_SIGNALS:
    void clicked(VXExploreKey inKey, int inValue);

protected:
    QSizeF sizeHint(Qt::SizeHint inWhich, const QSizeF& inConstraint = QSizeF()) const override;
    void mousePressEvent(QGraphicsSceneMouseEvent* inEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* inEvent) override;

private:
    QImage image() const;

    BrowserIconCode mIconCode = BrowserIconCode::None;
    int mValue = 0;
};

/// An icon with a text that explains it. The cell's kind shows the text, through the controller's tool tip.
class VXWIDGETS_EXPORT BItemIconControlWTooltip : public BItemIconControl
{
public:
    BItemIconControlWTooltip(BrowserItem* inItem, QGraphicsItem* inParent, const QString& inToolTip);

    QString toolTipText() const { return mToolTip; }

private:
    QString mToolTip;
};
