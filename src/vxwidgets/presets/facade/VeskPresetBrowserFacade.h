/*
 * Adapts a concrete browser widget to the abstract interface that a host holds. Calls from the
 * host come in through the public overrides, and what the user does comes in through the protected
 * slots, which have the listener to report to. Both directions share three plain pointers, to the
 * browser, the preferences and the listener, and a plain pointer neither keeps its object alive
 * nor turns null when that object goes. The lifetime of the facade itself follows its reference
 * count, not a QObject parent.
 */
#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxcore/catalogue/VXExploreKey.h>
#include <vxwidgets/presets/facade/IVxPresetBrowser.h>

#include <QObject>

class IVXPreferences;
class QKeyEvent;
class VXNDModelAdapter;
class VeskPresetBrowser;
class VeskPresetBrowserController;

/// A preset browser widget and its controller behind IVxPresetBrowser, for a host module that should not know the
/// widgets. It keeps the view mode and the column mode in the host's preferences and passes what the user does to
/// one listener; everything else it forwards.
///
/// Make it once the browser has its controller, and release it before the browser goes; it is counted and never
/// deleted directly.
class VXWIDGETS_EXPORT VeskPresetBrowserFacade : public QObject, public CBaseCore, public IVxPresetBrowser
{
    Q_OBJECT

public:
    /// The preference keys.
    static constexpr const char* kViewModeKey = "ViewMode";
    // Both strings name values in the host's preferences, so a mode stored under the old string is
    // no longer found once the string changes.
    static constexpr const char* kLastBrowserColumnModeKey = "LastBrowserColumnMode";

    // Takes no QObject parent: a parent deletes its children outright, which would destroy the
    // facade while references to it are still held.
    VeskPresetBrowserFacade(VeskPresetBrowser* inBrowser, IVXPreferences* inPreferences);

    [[nodiscard]] VXNDPresetWrapper* getPresetCopy(const std::string& inUuid) override;
    void setIsQvbAvailable(bool inAvailable) override;
    void setMessage(const QString& inText) override;
    void SetThumbnailView() override;
    void SetListView() override;
    int GetViewMode() override;
    // The overloads differ in where the picture comes from: an ID, a path, a function or a ready
    // parameter object. The last is the only one without a settings argument.
    void SetPhotoThumbnail(const QString& inPhotoID, VXNDPresetWrapper* inSettings, bool inLoad,
                           bool inClearSelection) override;
    void SetPhotoThumbnail(const VXQtPath& inPath, VXNDPresetWrapper* inSettings, bool inLoad,
                           bool inClearSelection) override;
    void SetPhotoThumbnail(const PreviewParamsFunction& inFunction, VXNDPresetWrapper* inSettings, bool inLoad,
                           bool inClearSelection) override;
    void SetPhotoThumbnail(VeskBrowserPreviewParams* inParams, bool inLoad, bool inClearSelection) override;
    void SetPhotoThumbnailOrientation(VXMetaDataOrientation inOrientation) override;
    VXSharedPtrCpp<VeskBrowserPreviewParams> photoPreviewParams() override;
    void SetPhotoSettings(VXNDPresetWrapper* inSettings, bool inClearScaled, bool inClearSelection) override;
    void ResetCache(VXNDPresetWrapper* inSettings, const StaleTestFunction& inStaleTest) override;
    void ClearProcessing() override;
    void PauseProcessing(bool inPause) override;
    void SetColumnMode(int inColumns) override;
    int GetColumnMode() override;
    void LaunchQVB() override;
    void AddListener(IVxPresetBrowserListener* inListener) override;
    void RemoveListener(IVxPresetBrowserListener* inListener) override;
    void setMenuClientContext(IVXPresetBrowserMenuContext* inContext) override;
    void setCellStyle(VeskBrowserTheme* inTheme) override;
    VeskBrowserTheme* getCellStyle() const override;
    std::string selectedPreset() override;
    bool isSelectedRecommendedPresets() override;
    void deleteCurrentPreset() override;
    bool canDeleteCurrentPreset() override;
    void renameCurrentPreset() override;
    bool canRenameCurrentPreset() override;
    bool canExportCurrentPreset() override;
    bool canUpdateCurrentPreset() override;
    void selectPresetNoEmit(const std::string& inUuid) override;
    // Const, as is Release(), so that a holder with only a pointer to const can still take and
    // drop its reference.
    int AddRef() const override;
    int Release() const override;
    void showCategories() override;
    void showTopLevelCategories() override;
    void showCategory(const QString& inName) override;
    EPresetBrowserViewState presetBrowserDisplayState() override;
    void setModuleHasSelectionFn(const std::function<bool()>& inFunction) override;
    void setPluginFilter(const std::vector<std::string>& inPluginIDs) override;
    // The filter comes back through the vector that the caller passes in, not as a return value.
    void getPluginFilter(std::vector<std::string>& outPluginIDs) override;
    void setPlaceholderImage(const QImage& inImage) override;
    void clearBrowser() override;
    bool doesBrowserSupportThumbs() const override;
    void setDoesBrowserSupportThumbs(bool inSupport) override;
    void setDisplayProfile(const QString& inProfileName) override;
    void setEnablePresetHover(bool inEnable) override;

protected Q_SLOTS:
    void onPresetActivated(VXExploreKey inKey);
    void onPresetDoubleClicked(VXExploreKey inClickedPreset);
    // A key event that Qt delivers lives only until its handler returns, so the pointer must not
    // be kept or sent through a queued connection.
    void onKeyPressed(QKeyEvent* inEvent);
    void onKeyReleased(QKeyEvent* inEvent);
    // Carries both values, since an undo step needs the one to go back to as well as the one to
    // apply.
    void onNewMasterOpacityUndo(float inOldOpacity, float inNewOpacity);
    void onHoverItem(VXExploreKey inKey);
    void onEnterBrowser();
    void onLeaveBrowser();

protected:
    /// Counted: only the last Release() destroys it.
    ~VeskPresetBrowserFacade() override;

private:
    // No field holds the controller or the adapter, so the facade has no second pointer to keep in
    // step with the browser's.
    VeskPresetBrowserController* controller() const;
    VXNDModelAdapter* adapter() const;

    VeskPresetBrowser* mBrowser;
    // Null until a listener is set, so there is a time after construction when the slots have
    // nobody to report to.
    IVxPresetBrowserListener* mListener = nullptr;
    IVXPreferences* mPreferences;
};
