#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QTabBar>

/// A row of tabs that tells the style which one is under the mouse, and has no base line.
class VXWIDGETS_EXPORT VeskTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit VeskTabBar(QWidget* inParent = nullptr);

    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

protected:
    void paintEvent(QPaintEvent* inEvent) override;

private:
    void setHoveredIndex(int inIndex);

    int mHoveredIndex = -1;
};
