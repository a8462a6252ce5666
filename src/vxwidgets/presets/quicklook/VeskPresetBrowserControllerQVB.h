#pragma once

#include <vxwidgets/browser/controller/VeskBrowserController.h>

/// The grid controller of the quick view's photo browser, in which the user picks the photo that presets are previewed
/// on. It browses the catalogue's folders and photos, and scans a folder before it opens it; in preset mode it shows
/// categories and presets the same way. Return and Enter open a container without a scan or pick an item; Escape is
/// left to the dialog.
class VXWIDGETS_EXPORT VeskPresetBrowserControllerQVB : public VeskBrowserController
{
    Q_OBJECT

public:
    VeskPresetBrowserControllerQVB(int inNumColumns, VeskGraphicsView* inView, VeskBrowserModel* inModel,
                                   QObject* inParent = nullptr);
    ~VeskPresetBrowserControllerQVB() override;

    using VeskBrowserController::showMultiSearchResults;
    /// Shows the scene of a search from its top; takes a reference.
    void showMultiSearchResults(VeskBrowserControllerScene* inScene);

    void ensureVisibleAfterReinit(bool inFirst, bool inUnused) override;
    void finishItemInit(BrowserItem* inCell, VeskBrowserModelItem* inItem) override;

public Q_SLOTS:
    void keyPressed(QKeyEvent* inEvent) override;

protected:
    using VeskBrowserController::setBrowserItemMetaData;
    /// Has the metadata delegate fill the cell's parameters, and hands them to the cell when it succeeded.
    void setBrowserItemMetaData(BrowserItem* inCell);

protected Q_SLOTS:
    void singleClickedItemPosSlot(QPoint inViewPosn) override;
    void clickTimerSlot() override;
};
