#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QTabWidget>

/// Pages under a VeskTabBar. It can ask for just the room of the current page, where QTabWidget fits the largest.
class VXWIDGETS_EXPORT VeskTabWidget : public QTabWidget
{
    Q_OBJECT
    Q_PROPERTY(bool adjustSizeToCurrentIndex READ adjustSizeToCurrentIndex WRITE setAdjustSizeToCurrentIndex)

public:
    explicit VeskTabWidget(QWidget* inParent = nullptr);

    bool adjustSizeToCurrentIndex() const { return mAdjustSizeToCurrentIndex; }
    void setAdjustSizeToCurrentIndex(bool inAdjust);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int inWidth) const override;

private:
    QSize sizeAroundCurrentPage(QSize (QWidget::*inHint)() const) const;

    bool mAdjustSizeToCurrentIndex = false;
};
