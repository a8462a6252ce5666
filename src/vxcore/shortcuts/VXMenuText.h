#pragma once

#include <vxcore/VXCoreExport.h>

#include <QCoreApplication>

/// The texts of menu entries that several modules share, so that an entry reads the same wherever it appears. Each is
/// a key for tr() in this class's context: VXMenuText::tr(VXMenuText::kMaskViewModeMenuGrayscale).
class VXCORE_EXPORT VXMenuText
{
    Q_DECLARE_TR_FUNCTIONS(VXMenuText)

public:
    /// How the canvas shows a mask.
    static constexpr const char* kMaskViewModeMenuRedOverlay = QT_TRANSLATE_NOOP("VXMenuText", "Red Overlay");
    static constexpr const char* kMaskViewModeMenuRedOverlayWhileBrushing =
        QT_TRANSLATE_NOOP("VXMenuText", "Red Overlay While Brushing");
    static constexpr const char* kMaskViewModeMenuGrayscale = QT_TRANSLATE_NOOP("VXMenuText", "Grayscale");

    /// The titles of the application's menus and sub-menus.
    static constexpr const char* kFileMenu = QT_TRANSLATE_NOOP("VXMenuText", "File");
    static constexpr const char* kEditMenu = QT_TRANSLATE_NOOP("VXMenuText", "Edit");
    static constexpr const char* kAlbumMenu = QT_TRANSLATE_NOOP("VXMenuText", "Album");
    static constexpr const char* kLayerMenu = QT_TRANSLATE_NOOP("VXMenuText", "Layer");
    static constexpr const char* kPhotoMenu = QT_TRANSLATE_NOOP("VXMenuText", "Photo");
    static constexpr const char* kRatingMenu = QT_TRANSLATE_NOOP("VXMenuText", "Rating");
    static constexpr const char* kColorMenu = QT_TRANSLATE_NOOP("VXMenuText", "Color Label");
    static constexpr const char* kLikeMenu = QT_TRANSLATE_NOOP("VXMenuText", "Like");
    static constexpr const char* kMaskMenu = QT_TRANSLATE_NOOP("VXMenuText", "Mask");
    static constexpr const char* kViewModeMenu = QT_TRANSLATE_NOOP("VXMenuText", "View Mode");
    static constexpr const char* kSettingsMenu = QT_TRANSLATE_NOOP("VXMenuText", "Settings");
    static constexpr const char* kCloudConnectMenu = QT_TRANSLATE_NOOP("VXMenuText", "Cloud");
    static constexpr const char* kViewMenu = QT_TRANSLATE_NOOP("VXMenuText", "View");
    static constexpr const char* kPresetBrowserMenu = QT_TRANSLATE_NOOP("VXMenuText", "Preset Browser");
    static constexpr const char* kFilterByRatingMenu = QT_TRANSLATE_NOOP("VXMenuText", "Filter by Rating");
    static constexpr const char* kFilterByLabelMenu = QT_TRANSLATE_NOOP("VXMenuText", "Filter by Label");
    static constexpr const char* kFilterByLikesMenu = QT_TRANSLATE_NOOP("VXMenuText", "Filter by Likes");
    static constexpr const char* kSortMenu = QT_TRANSLATE_NOOP("VXMenuText", "Sort");
    static constexpr const char* kPreviewBackgroundColorMenu = QT_TRANSLATE_NOOP("VXMenuText", "Preview Background");
    static constexpr const char* kIntentMenu = QT_TRANSLATE_NOOP("VXMenuText", "Rendering Intent");
    static constexpr const char* kWindowMenu = QT_TRANSLATE_NOOP("VXMenuText", "Window");
    static constexpr const char* kDualModeMenu = QT_TRANSLATE_NOOP("VXMenuText", "Dual Mode");
    static constexpr const char* kQuickSlideshowMenu = QT_TRANSLATE_NOOP("VXMenuText", "Quick Slideshow");

    /// The entries of the Rating menu, which show as many stars as they give.
    static constexpr const char* kRatingMenuStars1 = QT_TRANSLATE_NOOP("VXMenuText", "★");
    static constexpr const char* kRatingMenuStars2 = QT_TRANSLATE_NOOP("VXMenuText", "★★");
    static constexpr const char* kRatingMenuStars3 = QT_TRANSLATE_NOOP("VXMenuText", "★★★");
    static constexpr const char* kRatingMenuStars4 = QT_TRANSLATE_NOOP("VXMenuText", "★★★★");
    static constexpr const char* kRatingMenuStars5 = QT_TRANSLATE_NOOP("VXMenuText", "★★★★★");

    /// The entries of the Photo menu that turn a photo a quarter round.
    static constexpr const char* kPhotoMenuRotate90DegreesCW = QT_TRANSLATE_NOOP("VXMenuText", "Rotate 90° CW");
    static constexpr const char* kPhotoMenuRotate90DegreesCCW = QT_TRANSLATE_NOOP("VXMenuText", "Rotate 90° CCW");
};
