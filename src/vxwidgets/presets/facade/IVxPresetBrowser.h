#pragma once

#include <vxcore/base/VXRef.h>
#include <vxcore/imaging/VXImage.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QImage>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class IVXPresetBrowserMenuContext;
class IVxPresetBrowserListener;
class VXNDPresetWrapper;
class VXQtPath;
class VeskBrowserPreviewParams;
class VeskBrowserTheme;

/// A preset browser as a host module drives it, without knowing its widgets: the photo its thumbnails show, its view
/// and columns, the selected preset and what may be done to it, and one listener for what the user does.
class VXWIDGETS_EXPORT IVxPresetBrowser
{
public:
    enum EPresetBrowserViewState {
        /// The category overview, or a category below the top level.
        kPresetBrowserViewStateCategories = 0,
        /// A top-level category is open.
        kPresetBrowserViewStateTopLevelCategory = 1,
    };

    using PreviewParamsFunction = std::function<int(VeskBrowserPreviewParams*&)>;
    using StaleTestFunction = std::function<bool(VXNDPresetWrapper*, VXNDPresetWrapper*)>;

    IVxPresetBrowser() = default;
    IVxPresetBrowser(const IVxPresetBrowser&) = default;
    IVxPresetBrowser& operator=(const IVxPresetBrowser&) = default;
    virtual ~IVxPresetBrowser();

    /// One reference for the caller; null when the browser shows no store.
    [[nodiscard]] virtual VXNDPresetWrapper* getPresetCopy(const std::string& inUuid) = 0;
    virtual void setIsQvbAvailable(bool inAvailable) = 0;
    virtual void setMessage(const QString& inText) = 0;
    virtual void SetThumbnailView() = 0;
    virtual void SetListView() = 0;
    /// 0 thumbnails, 1 list, as last stored in the host's preferences.
    virtual int GetViewMode() = 0;
    virtual void SetPhotoThumbnail(const QString& inPhotoID, VXNDPresetWrapper* inSettings, bool inLoad,
                                   bool inClearSelection) = 0;
    virtual void SetPhotoThumbnail(const VXQtPath& inPath, VXNDPresetWrapper* inSettings, bool inLoad,
                                   bool inClearSelection) = 0;
    virtual void SetPhotoThumbnail(const PreviewParamsFunction& inFunction, VXNDPresetWrapper* inSettings, bool inLoad,
                                   bool inClearSelection) = 0;
    virtual void SetPhotoThumbnail(VeskBrowserPreviewParams* inParams, bool inLoad, bool inClearSelection) = 0;
    virtual void SetPhotoThumbnailOrientation(VXMetaDataOrientation inOrientation) = 0;
    virtual VXSharedPtrCpp<VeskBrowserPreviewParams> photoPreviewParams() = 0;
    virtual void SetPhotoSettings(VXNDPresetWrapper* inSettings, bool inClearScaled, bool inClearSelection) = 0;
    virtual void ResetCache(VXNDPresetWrapper* inSettings, const StaleTestFunction& inStaleTest) = 0;
    virtual void ClearProcessing() = 0;
    virtual void PauseProcessing(bool inPause) = 0;
    virtual void SetColumnMode(int inColumns) = 0;
    virtual int GetColumnMode() = 0;
    virtual void LaunchQVB() = 0;
    /// One listener at a time: a second replaces the first.
    virtual void AddListener(IVxPresetBrowserListener* inListener) = 0;
    virtual void RemoveListener(IVxPresetBrowserListener* inListener) = 0;
    virtual void setMenuClientContext(IVXPresetBrowserMenuContext* inContext) = 0;
    virtual void setCellStyle(VeskBrowserTheme* inTheme) = 0;
    virtual VeskBrowserTheme* getCellStyle() const = 0;
    virtual std::string selectedPreset() = 0;
    virtual bool isSelectedRecommendedPresets() = 0;
    virtual void deleteCurrentPreset() = 0;
    virtual bool canDeleteCurrentPreset() = 0;
    virtual void renameCurrentPreset() = 0;
    virtual bool canRenameCurrentPreset() = 0;
    virtual bool canExportCurrentPreset() = 0;
    virtual bool canUpdateCurrentPreset() = 0;
    /// Selects the preset without telling the listener.
    virtual void selectPresetNoEmit(const std::string& inUuid) = 0;
    virtual int AddRef() const = 0;
    virtual int Release() const = 0;
    /// One step back towards the category overview.
    virtual void showCategories() = 0;
    /// Back to the top open category.
    virtual void showTopLevelCategories() = 0;
    virtual void showCategory(const QString& inName) = 0;
    virtual EPresetBrowserViewState presetBrowserDisplayState() = 0;
    virtual void setModuleHasSelectionFn(const std::function<bool()>& inFunction) = 0;
    virtual void setPluginFilter(const std::vector<std::string>& inPluginIDs) = 0;
    virtual void getPluginFilter(std::vector<std::string>& outPluginIDs) = 0;
    virtual void setPlaceholderImage(const QImage& inImage) = 0;
    virtual void clearBrowser() = 0;
    virtual bool doesBrowserSupportThumbs() const = 0;
    virtual void setDoesBrowserSupportThumbs(bool inSupport) = 0;
    virtual void setDisplayProfile(const QString& inProfileName) = 0;
    virtual void setEnablePresetHover(bool inEnable) = 0;
};
