#pragma once

#include <vxcore/VXCoreExport.h>

#include <QObject>

namespace VX9 {
Q_NAMESPACE_EXPORT(VXCORE_EXPORT)

/// A command that can have a shortcut. A host with commands of its own numbers them from FirstHostCommand on.
enum class ShortcutKey : int {
    None,
    Exit,
    ToolBlurMask,
    ToolBrivantBrush,
    ToolBrivantEraser,
    ToolChiselMask,
    ToolCloneStamp,
    ToolCrop,
    ToolGenerativeEraser,
    ToolHealingBrush,
    ToolLineMask,
    ToolLiquifyBloat,
    ToolLiquifyPinch,
    ToolLiquifyPush,
    ToolMaskingBrush,
    ToolMaskingGradientLinear,
    ToolMaskingGradientRadial,
    ToolQuickMask,
    ToolRefineBrush,
    ToolRetouchBrush,
    ToolSegmentAnything,
    ToolSegmentAnythingMask,
    ToolTransform,
    ToolZoomPan,

    ModuleBrowse,
    ModuleDevelop,
    ModuleEdit,
    ModulePrint,

    BrowseRenameFile,
    BrowseRevealInFolder,
    BrowseNextPhoto,
    BrowsePreviousPhoto,
    BrowseQuickLook,

    DevelopExposure,
    DevelopContrast,
    DevelopHighlights,
    DevelopShadows,
    DevelopWhites,
    DevelopBlacks,
    DevelopClarity,
    DevelopVibrance,
    DevelopSaturation,

    ToolOptionsBrushSizeUp,
    ToolOptionsBrushSizeDown,
    ToolOptionsFeatherUp,
    ToolOptionsFeatherDown,
    ToolOptionsShowMaskOverlay,
    ToolOptionsInvertMask,

    FileOpen,
    FileImport,
    FileExport,
    FileSave,
    FileSaveAs,
    FilePrint,
    FileCloseWindow,

    EditUndo,
    EditRedo,
    EditCut,
    EditCopy,
    EditPaste,
    EditSelectAll,
    EditDeselectAll,
    EditKeyboardShortcuts,

    AlbumNew,
    AlbumNewSmart,
    AlbumAddPhotos,

    LayerNewAdjustment,
    LayerDuplicate,
    LayerMerge,
    LayerDelete,

    PhotoRotateCW,
    PhotoRotateCCW,
    PhotoFlipHorizontal,
    PhotoFlipVertical,
    PhotoStack,
    PhotoEditIn,

    RatingNone,
    Rating1,
    Rating2,
    Rating3,
    Rating4,
    Rating5,

    ColorNone,
    ColorRed,
    ColorYellow,
    ColorGreen,
    ColorBlue,
    ColorPurple,

    LikeLike,
    LikeDislike,
    LikeClear,

    MaskClear,
    MaskFill,
    MaskCopy,
    MaskPaste,

    MaskViewRedOverlay,
    MaskViewRedOverlayWhileBrushing,
    MaskViewGrayscale,

    SettingsPreferences,
    SettingsCheckForUpdates,

    CloudConnectSyncNow,
    CloudConnectSignIn,

    ViewZoomIn,
    ViewZoomOut,
    ViewFitToWindow,
    ViewFullScreen,
    ViewShowInfo,

    PresetBrowserShow,
    PresetBrowserSavePreset,

    FilterRating1,
    FilterRating2,
    FilterRating3,
    FilterRating4,
    FilterRating5,

    FilterLabelRed,
    FilterLabelYellow,
    FilterLabelGreen,
    FilterLabelBlue,
    FilterLabelPurple,

    FilterLiked,
    FilterDisliked,
    FilterUnmarked,

    SortByName,
    SortByCaptureDate,
    SortByRating,
    SortAscending,
    SortDescending,

    ViewModeGrid,
    ViewModeDetail,
    ViewModeFilmstrip,

    PreviewBackgroundBlack,
    PreviewBackgroundDarkGray,
    PreviewBackgroundLightGray,
    PreviewBackgroundWhite,

    IntentPerceptual,
    IntentRelativeColorimetric,

    WindowMinimize,
    WindowShowPanels,
    WindowSecondDisplay,

    DualModeSingleWindow,
    DualModeSideBySide,
    DualModeSecondScreen,

    QuickSlideshowStart,
    QuickSlideshowOptions,

    FirstHostCommand = 10000,
};
Q_ENUM_NS(ShortcutKey)

} // namespace VX9
