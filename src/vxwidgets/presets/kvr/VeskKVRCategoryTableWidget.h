#pragma once

#include <vxwidgets/presets/kvr/IVeskKVRStackableView.h>

#include <QObject>
#include <QPoint>

class IVeskKVRStackedView;
class VeskPresetBrowser;

/// The top-level categories as cells of the preset browser's own grid: the category face in thumbnail view. It has no
/// widget; on top it turns the grid to the top level, and it reports right clicks on a cell as category right clicks.
class VXWIDGETS_EXPORT VeskKVRCategoryTableWidget : public QObject, public IVeskKVRStackableView
{
    Q_OBJECT

public:
    VeskKVRCategoryTableWidget(IVeskKVRStackedView* inStackedView, VeskPresetBrowser* inPresetBrowser);
    ~VeskKVRCategoryTableWidget() override;

    void moveViewToTop() override;
    void moveViewFromTop() override;
    void updateView() override;
    QWidget* getWidgetToStack() override { return nullptr; }

    /// Hears the right clicks of the browser's present controller, in place of those of any controller before it.
    void followController();

private Q_SLOTS:
    void onRightClick(QPoint inPosition);

private:
    IVeskKVRStackedView* mStackedView;
    VeskPresetBrowser* mPresetBrowser;
    QMetaObject::Connection mRightClicks;
    // Right clicks reach the stacked view only while the table is the face on top: the grid is shared with the
    // presets, and a right click on a preset is the browser's own.
    bool mOnTop = false;
};
