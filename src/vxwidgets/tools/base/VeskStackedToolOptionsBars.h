#pragma once

#include <vxwidgets/controls/base/VeskToolOptionsBar.h>

class VeskStackedWidget;

/// One place above the canvas for the bars of several tools, of which it shows one. The host orders the bars in and
/// out itself; the stack only decides which is seen.
class VXWIDGETS_EXPORT VeskStackedToolOptionsBars : public VeskToolOptionsBar
{
    Q_OBJECT

public:
    explicit VeskStackedToolOptionsBars(QWidget* inParent = nullptr);
    ~VeskStackedToolOptionsBars() override;

    /// Adds the bar as the next page and returns its index. The first bar added becomes the current one.
    int addToolOptionsBar(VeskToolOptionsBar* inBar);

public Q_SLOTS:
    void setCurrentIndex(int index);
    void setCurrentWidget(QWidget* widget);

Q_SIGNALS:
    void currentChanged(int index);
    void widgetRemoved(int index);

private:
    void buildForm();

    VeskStackedWidget* mStackedWidget = nullptr;
};
