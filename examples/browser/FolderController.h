#pragma once

#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>

class FolderModel;

/// Runs a grid over a FolderModel. A double click or Return opens a folder, and Backspace goes back.
class FolderController : public VeskBrowserController
{
    Q_OBJECT

public:
    /// Shows the model's root. The view must be in a grid mode, and outlive the controller.
    FolderController(int inColumns, VeskGraphicsView* inView, FolderModel* inModel, QObject* inParent = nullptr);

    void showCellsAs(VeskBrowserCellStyle inStyle);
    /// Takes the shared selection of the kind in place of the grid's own, for views that follow the grid, such as a
    /// filmstrip, and that it follows. What was selected before is let go.
    void shareSelection(VXSelectionTypeID inKind);

    VXExploreKey folder() const { return mContainerKey; }
    void openFolder(const VXExploreKey& inFolder);
    bool canGoBack() const { return !mDescendedContainers.isEmpty(); }
    /// Returns to the folder above, where the one that was left is selected.
    void goBack();

    void finishItemInit(BrowserItem* inCell, VeskBrowserModelItem* inItem) override;
    void keyPressed(QKeyEvent* inEvent) override;

Q_SIGNALS:
    void folderChanged();
    void folderRefused(VXExploreKey inFolder);
    /// The folder shown, or one just opened, is no longer on disk. The grid is empty and says so; go back, or open
    /// another folder.
    void folderGone(VXExploreKey inFolder);

protected:
    void updatePositions(bool inSnapToRow) override;
    void onResizeFinished() override;

private:
    void openFolderAt(QPoint inViewPosition);
    void showFolderGone(const VXExploreKey& inFolder);

    FolderModel* const mFolderModel;
};
