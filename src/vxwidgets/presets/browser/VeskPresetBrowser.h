#pragma once

#include <vxwidgets/presets/kvr/IVeskKVRStackableView.h>

#include <QWidget>

class VeskBrowserModel;
class VeskGraphicsView;
class VeskPresetBrowserController;

/// A grid of presets with its controller: the thumbnail face of a preset browser (view id 1), which the category
/// table borrows to show categories as cells.
class VXWIDGETS_EXPORT VeskPresetBrowser : public QWidget, public IVeskKVRStackableView
{
    Q_OBJECT

public:
    VeskPresetBrowser(VeskBrowserModel* inModel, int inNumColumns, QWidget* inParent = nullptr);
    ~VeskPresetBrowser() override;

    VeskPresetBrowserController* controller() const { return mController; }
    VeskGraphicsView* view() const { return mView; }

    void moveViewToTop() override;
    void moveViewFromTop() override {}
    void updateView() override;
    QWidget* getWidgetToStack() override { return this; }

private:
    VeskGraphicsView* mView;
    VeskPresetBrowserController* mController;
};
