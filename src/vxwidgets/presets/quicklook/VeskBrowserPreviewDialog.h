#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <vxcore/base/VXRef.h>
#include <vxcore/catalogue/VXExploreKey.h>

#include <QDialog>
#include <QList>

#include <memory>

class QTimer;
class VeskBrowserControllerScene;
class VeskBrowserMetadataDelegate;
class VeskBrowserModel;
class VeskPresetBrowserControllerQVB;

/// The quick look of a preset browser: a modal window that shows the browser's presets as large thumbnails, with a
/// back button, a grid-size slider and Close. The browser makes it once and runs it again for each look; on Accepted
/// it reads getSelectedItemKey(). Every way out hides the cells first and ends the dialog a moment later, so that
/// the window never closes over half-drawn thumbnails.
class VXWIDGETS_EXPORT VeskBrowserPreviewDialog : public QDialog
{
    Q_OBJECT

public:
    /// A null model is allowed and leaves the grid empty.
    VeskBrowserPreviewDialog(VeskBrowserModel* inModel, const VXExploreKey& inKey, int inNumColumns,
                             const QString& inDisplayProfile, QWidget* inParent = nullptr,
                             VeskBrowserMetadataDelegate* inMetadataDelegate = nullptr, Qt::WindowFlags inFlags = {});
    ~VeskBrowserPreviewDialog() override;

    /// Shows another location; true when it could be shown.
    bool reinitialize(VeskBrowserModel* inModel, const VXExploreKey& inKey);
    void showMultiSearchResults(VeskBrowserControllerScene* inScene);

    void setAccept();
    void setReject();
    void handleTransition();

    VXExploreKey getSelectedItemKey() const { return mSelectedKey; }
    VeskPresetBrowserControllerQVB* browserController() const { return mController; }
    VeskBrowserModel* model() const;
    QRectF sceneRect() const;
    void setMetadataDelegate(VeskBrowserMetadataDelegate* inDelegate);

Q_SIGNALS:
    void qvbLaunchedSignal();

protected Q_SLOTS:
    void closeSlot();
    void jumpToDirSlot(VXExploreKey inKey);
    void onGridViewValueChanged(int inValue);
    void activateItemSlot(VXExploreKey inKey);
    void addJumpItemSlot(bool inReset, VXExploreKey inKey, QString inText);
    void doInit();
    void finalAccept();
    void finalReject();

protected:
    void keyPressEvent(QKeyEvent* inEvent) override;
    void resizeEvent(QResizeEvent* inEvent) override;
    void showEvent(QShowEvent* inEvent) override;

private:
    struct Form;

    /// A breadcrumb change that arrived while the dialog was hidden.
    struct JumpRecord
    {
        bool inReset = false;
        VXExploreKey inKey;
        QString inText;
    };

    void requestClose(bool inAccept);
    void finishClose();
    int reopen(VeskBrowserModel* inModel, const VXExploreKey& inKey);
    void logIfFailed(int inStatus, int inLine) const;

    VXRef<VeskBrowserMetadataDelegate> mMetadataDelegate;
    std::unique_ptr<Form> ui;
    VeskPresetBrowserControllerQVB* mController = nullptr;
    QTimer* mDialogInitTimer = nullptr;
    int mResult = 0;
    VXExploreKey mSelectedKey;
    QList<JumpRecord> mPendingJumps;
    bool mActive = true;
    /// A close is under way for this showing; a second request, or the first look that follows it, adds none.
    bool mClosing = false;
};
