#pragma once

#include <vxwidgets/browser/controller/VeskBrowserController.h>

/// The grid controller of the quick-look dialog: a plain browser controller in the quick-view mode, with the preset
/// browser's cells. Return and Enter open a category or pick a preset; Escape is left to the dialog.
class VXWIDGETS_EXPORT VeskPresetBrowserControllerQVB : public VeskBrowserController
{
    Q_OBJECT

public:
    VeskPresetBrowserControllerQVB(int inNumColumns, VeskGraphicsView* inView, VeskBrowserModel* inModel,
                                   QObject* inParent = nullptr);
    ~VeskPresetBrowserControllerQVB() override;

    /// Shows the scene of a search that ran over several categories.
    void showMultiSearchResults(VeskBrowserControllerScene* inScene);

    void ensureVisibleAfterReinit(bool inFirst, bool inUnused) override;
    void finishItemInit(BrowserItem* inCell, VeskBrowserModelItem* inItem) override;

public Q_SLOTS:
    void keyPressed(QKeyEvent* inEvent) override;
};
