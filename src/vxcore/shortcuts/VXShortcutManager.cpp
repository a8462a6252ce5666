#include <vxcore/shortcuts/VXShortcutManager.h>

#include <vxcore/shortcuts/VXKeySequence.h>
#include <vxcore/shortcuts/VXMenuText.h>

#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QSet>
#include <QShortcut>

using VX9::ShortcutKey;
using Group = VXShortcutManager::Group;

namespace {

constexpr char kStandardStyleID[] = "vx9.shortcuts.standard";
constexpr char kClassicStyleID[] = "vx9.shortcuts.classic";
constexpr char kUserStyleIDPrefix[] = "vx9.shortcuts.user.";

/// Where the classic style parts from the standard one: the modules on the number row, as older versions had them.
const QMap<ShortcutKey, QKeySequence>& classicSequences()
{
    static const QMap<ShortcutKey, QKeySequence> sequences{
        {ShortcutKey::ModuleBrowse, QKeySequence(Qt::CTRL | Qt::Key_1)},
        {ShortcutKey::ModuleDevelop, QKeySequence(Qt::CTRL | Qt::Key_2)},
        {ShortcutKey::ModuleEdit, QKeySequence(Qt::CTRL | Qt::Key_3)},
        {ShortcutKey::ModulePrint, QKeySequence(Qt::CTRL | Qt::Key_4)},
        {ShortcutKey::ViewFullScreen, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)},
        {ShortcutKey::EditRedo, QKeySequence(Qt::CTRL | Qt::Key_Y)},
    };
    return sequences;
}

ShortcutKey commandWith(const QKeySequence& inSequence, const QMap<ShortcutKey, QKeySequence>& inSequences)
{
    if (inSequence.isEmpty())
        return ShortcutKey::None;
    for (auto it = inSequences.cbegin(); it != inSequences.cend(); ++it) {
        if (it.value() == inSequence)
            return it.key();
    }
    return ShortcutKey::None;
}

QString menuText(const char* inText)
{
    return VXMenuText::tr(inText);
}

} // namespace

VXShortcutManager::VXShortcutManager()
    : mCommands(builtInCommands())
{
    indexCommands();
    mPresets.push_back(std::make_unique<VXShortcutPreset>(kStandardStyleID, tr("Standard"), true));
    mPresets.push_back(std::make_unique<VXShortcutPreset>(kClassicStyleID, tr("Classic"), true));
    fillFactoryPresets();
    mCurrent = mPresets.front().get();
}

VXShortcutManager* VXShortcutManager::instance()
{
    // Never destroyed: a host may keep a listener in a static of its own, made before the manager and so destroyed
    // after it, whose destructor still removes itself at exit.
    static auto* const sManager = new VXShortcutManager;
    return sManager;
}

QList<VXShortcutManager::Command> VXShortcutManager::builtInCommands()
{
    using K = ShortcutKey;
    using Q = QKeySequence;
    constexpr auto kCtrl = Qt::CTRL;
    constexpr auto kShift = Qt::SHIFT;
    constexpr auto kAlt = Qt::ALT;
    return {
        {Group::Modules, K::ModuleBrowse, tr("Browse"), Q(kAlt | Qt::Key_1)},
        {Group::Modules, K::ModuleDevelop, tr("Develop"), Q(kAlt | Qt::Key_2)},
        {Group::Modules, K::ModuleEdit, tr("Edit"), Q(kAlt | Qt::Key_3)},
        {Group::Modules, K::ModulePrint, tr("Print"), Q(kAlt | Qt::Key_4)},

        {Group::Browse, K::BrowseRenameFile, tr("Rename File..."), Q(Qt::Key_F2)},
        {Group::Browse, K::BrowseRevealInFolder, tr("Reveal in Folder"), Q(kCtrl | kShift | Qt::Key_R)},
        {Group::Browse, K::BrowseNextPhoto, tr("Next Photo"), Q(kCtrl | Qt::Key_Right)},
        {Group::Browse, K::BrowsePreviousPhoto, tr("Previous Photo"), Q(kCtrl | Qt::Key_Left)},
        {Group::Browse, K::BrowseQuickLook, tr("Quick Look"), Q(Qt::Key_Space)},

        {Group::DevelopSliders, K::DevelopExposure, tr("Exposure"), Q(kCtrl | kAlt | Qt::Key_E)},
        {Group::DevelopSliders, K::DevelopContrast, tr("Contrast"), Q(kCtrl | kAlt | Qt::Key_C)},
        {Group::DevelopSliders, K::DevelopHighlights, tr("Highlights"), Q()},
        {Group::DevelopSliders, K::DevelopShadows, tr("Shadows"), Q()},
        {Group::DevelopSliders, K::DevelopWhites, tr("Whites"), Q()},
        {Group::DevelopSliders, K::DevelopBlacks, tr("Blacks"), Q()},
        {Group::DevelopSliders, K::DevelopClarity, tr("Clarity"), Q()},
        {Group::DevelopSliders, K::DevelopVibrance, tr("Vibrance"), Q()},
        {Group::DevelopSliders, K::DevelopSaturation, tr("Saturation"), Q()},

        {Group::Tools, K::ToolBlurMask, tr("Blur Mask"), VXKeySequence::kToolBlurMask},
        {Group::Tools, K::ToolBrivantBrush, tr("Brivant Brush"), VXKeySequence::kToolBrivantBrush},
        {Group::Tools, K::ToolBrivantEraser, tr("Brivant Eraser"), VXKeySequence::kToolBrivantEraser},
        {Group::Tools, K::ToolChiselMask, tr("Chisel Mask"), VXKeySequence::kToolChiselMask},
        {Group::Tools, K::ToolCloneStamp, tr("Clone Stamp"), VXKeySequence::kToolCloneStamp},
        {Group::Tools, K::ToolCrop, tr("Crop"), VXKeySequence::kToolCrop},
        {Group::Tools, K::ToolGenerativeEraser, tr("Generative Eraser"), VXKeySequence::kToolGenerativeEraser},
        {Group::Tools, K::ToolHealingBrush, tr("Healing Brush"), VXKeySequence::kToolHealingBrush},
        {Group::Tools, K::ToolLineMask, tr("Line Mask"), VXKeySequence::kToolLineMask},
        {Group::Tools, K::ToolLiquifyBloat, tr("Liquify Bloat"), VXKeySequence::kToolLiquifyBloat},
        {Group::Tools, K::ToolLiquifyPinch, tr("Liquify Pinch"), VXKeySequence::kToolLiquifyPinch},
        {Group::Tools, K::ToolLiquifyPush, tr("Liquify Push"), VXKeySequence::kToolLiquifyPush},
        {Group::Tools, K::ToolMaskingBrush, tr("Masking Brush"), VXKeySequence::kToolMaskingBrush},
        {Group::Tools, K::ToolMaskingGradientLinear, tr("Linear Gradient Mask"),
         VXKeySequence::kToolMaskingGradientLinear},
        {Group::Tools, K::ToolMaskingGradientRadial, tr("Radial Gradient Mask"),
         VXKeySequence::kToolMaskingGradientRadial},
        {Group::Tools, K::ToolQuickMask, tr("Quick Mask"), VXKeySequence::kToolQuickMask},
        {Group::Tools, K::ToolRefineBrush, tr("Refine Brush"), VXKeySequence::kToolRefineBrush},
        {Group::Tools, K::ToolRetouchBrush, tr("Retouch Brush"), VXKeySequence::kToolRetouchBrush},
        {Group::Tools, K::ToolSegmentAnything, tr("Select Subject"), VXKeySequence::kToolSegmentAnything},
        {Group::Tools, K::ToolSegmentAnythingMask, tr("Subject Mask"), VXKeySequence::kToolSegmentAnythingMask},
        {Group::Tools, K::ToolTransform, tr("Transform"), VXKeySequence::kToolTransform},
        {Group::Tools, K::ToolZoomPan, tr("Zoom and Pan"), VXKeySequence::kToolZoomPan},

        {Group::ToolOptions, K::ToolOptionsBrushSizeUp, tr("Increase Brush Size"), Q(Qt::Key_BracketRight)},
        {Group::ToolOptions, K::ToolOptionsBrushSizeDown, tr("Decrease Brush Size"), Q(Qt::Key_BracketLeft)},
        {Group::ToolOptions, K::ToolOptionsFeatherUp, tr("Increase Feather"), Q(kShift | Qt::Key_BracketRight)},
        {Group::ToolOptions, K::ToolOptionsFeatherDown, tr("Decrease Feather"), Q(kShift | Qt::Key_BracketLeft)},
        {Group::ToolOptions, K::ToolOptionsShowMaskOverlay, tr("Show Mask Overlay"), Q(Qt::Key_O)},
        {Group::ToolOptions, K::ToolOptionsInvertMask, tr("Invert Mask"), Q(kCtrl | Qt::Key_I)},

        {Group::FileMenu, K::FileOpen, tr("Open..."), Q(kCtrl | Qt::Key_O)},
        {Group::FileMenu, K::FileImport, tr("Import..."), Q(kCtrl | kShift | Qt::Key_I)},
        {Group::FileMenu, K::FileExport, tr("Export..."), Q(kCtrl | kShift | Qt::Key_E)},
        {Group::FileMenu, K::FileSave, tr("Save"), Q(kCtrl | Qt::Key_S)},
        {Group::FileMenu, K::FileSaveAs, tr("Save As..."), Q(kCtrl | kShift | Qt::Key_S)},
        {Group::FileMenu, K::FilePrint, tr("Print..."), Q(kCtrl | Qt::Key_P)},
        {Group::FileMenu, K::FileCloseWindow, tr("Close Window"), Q(kCtrl | Qt::Key_W)},
        {Group::FileMenu, K::Exit, tr("Exit"), VXKeySequence::kExit},

        {Group::EditMenu, K::EditUndo, tr("Undo"), Q(kCtrl | Qt::Key_Z)},
        {Group::EditMenu, K::EditRedo, tr("Redo"), Q(kCtrl | kShift | Qt::Key_Z)},
        {Group::EditMenu, K::EditCut, tr("Cut"), Q(kCtrl | Qt::Key_X)},
        {Group::EditMenu, K::EditCopy, tr("Copy"), Q(kCtrl | Qt::Key_C)},
        {Group::EditMenu, K::EditPaste, tr("Paste"), Q(kCtrl | Qt::Key_V)},
        {Group::EditMenu, K::EditSelectAll, tr("Select All"), Q(kCtrl | Qt::Key_A)},
        {Group::EditMenu, K::EditDeselectAll, tr("Deselect All"), Q(kCtrl | Qt::Key_D)},
        {Group::EditMenu, K::EditKeyboardShortcuts, tr("Keyboard Shortcuts..."), Q(kCtrl | kAlt | Qt::Key_K)},

        {Group::AlbumMenu, K::AlbumNew, tr("New Album..."), Q(kCtrl | Qt::Key_N)},
        {Group::AlbumMenu, K::AlbumNewSmart, tr("New Smart Album..."), Q(kCtrl | kAlt | Qt::Key_N)},
        {Group::AlbumMenu, K::AlbumAddPhotos, tr("Add to Album"), Q(kCtrl | kShift | Qt::Key_A)},

        {Group::LayerMenu, K::LayerNewAdjustment, tr("New Adjustment Layer"), Q(kCtrl | kShift | Qt::Key_N)},
        {Group::LayerMenu, K::LayerDuplicate, tr("Duplicate Layer"), Q(kCtrl | Qt::Key_J)},
        {Group::LayerMenu, K::LayerMerge, tr("Merge Layers"), Q(kCtrl | Qt::Key_E)},
        {Group::LayerMenu, K::LayerDelete, tr("Delete Layer"), Q()},

        {Group::PhotoMenu, K::PhotoRotateCW, menuText(VXMenuText::kPhotoMenuRotate90DegreesCW),
         Q(kCtrl | Qt::Key_BracketRight)},
        {Group::PhotoMenu, K::PhotoRotateCCW, menuText(VXMenuText::kPhotoMenuRotate90DegreesCCW),
         Q(kCtrl | Qt::Key_BracketLeft)},
        {Group::PhotoMenu, K::PhotoFlipHorizontal, tr("Flip Horizontal"), Q()},
        {Group::PhotoMenu, K::PhotoFlipVertical, tr("Flip Vertical"), Q()},
        {Group::PhotoMenu, K::PhotoStack, tr("Stack Photos"), Q(kCtrl | Qt::Key_G)},
        {Group::PhotoMenu, K::PhotoEditIn, tr("Edit In..."), Q()},

        {Group::RatingsMenu, K::RatingNone, tr("No Rating"), Q(Qt::Key_0)},
        {Group::RatingsMenu, K::Rating1, menuText(VXMenuText::kRatingMenuStars1), Q(Qt::Key_1)},
        {Group::RatingsMenu, K::Rating2, menuText(VXMenuText::kRatingMenuStars2), Q(Qt::Key_2)},
        {Group::RatingsMenu, K::Rating3, menuText(VXMenuText::kRatingMenuStars3), Q(Qt::Key_3)},
        {Group::RatingsMenu, K::Rating4, menuText(VXMenuText::kRatingMenuStars4), Q(Qt::Key_4)},
        {Group::RatingsMenu, K::Rating5, menuText(VXMenuText::kRatingMenuStars5), Q(Qt::Key_5)},

        {Group::ColorsMenu, K::ColorNone, tr("No Label"), Q()},
        {Group::ColorsMenu, K::ColorRed, tr("Red"), Q(Qt::Key_6)},
        {Group::ColorsMenu, K::ColorYellow, tr("Yellow"), Q(Qt::Key_7)},
        {Group::ColorsMenu, K::ColorGreen, tr("Green"), Q(Qt::Key_8)},
        {Group::ColorsMenu, K::ColorBlue, tr("Blue"), Q(Qt::Key_9)},
        {Group::ColorsMenu, K::ColorPurple, tr("Purple"), Q()},

        {Group::LikeMenu, K::LikeLike, tr("Like"), Q(Qt::Key_P)},
        {Group::LikeMenu, K::LikeDislike, tr("Dislike"), Q(Qt::Key_X)},
        {Group::LikeMenu, K::LikeClear, tr("Clear Like"), Q(Qt::Key_U)},

        {Group::MaskMenu, K::MaskClear, tr("Clear Mask"), Q()},
        {Group::MaskMenu, K::MaskFill, tr("Fill Mask"), Q(kCtrl | kAlt | Qt::Key_F)},
        {Group::MaskMenu, K::MaskCopy, tr("Copy Mask"), Q()},
        {Group::MaskMenu, K::MaskPaste, tr("Paste Mask"), Q()},

        {Group::MaskViewModeMenu, K::MaskViewRedOverlay, menuText(VXMenuText::kMaskViewModeMenuRedOverlay),
         Q(kCtrl | kAlt | Qt::Key_O)},
        {Group::MaskViewModeMenu, K::MaskViewRedOverlayWhileBrushing,
         menuText(VXMenuText::kMaskViewModeMenuRedOverlayWhileBrushing), Q()},
        {Group::MaskViewModeMenu, K::MaskViewGrayscale, menuText(VXMenuText::kMaskViewModeMenuGrayscale),
         Q(kCtrl | kAlt | Qt::Key_G)},

        {Group::SettingsMenu, K::SettingsPreferences, tr("Preferences..."), Q(kCtrl | Qt::Key_Comma)},
        {Group::SettingsMenu, K::SettingsCheckForUpdates, tr("Check for Updates..."), Q()},
        {Group::SettingsMenu, K::EditKeyboardShortcuts, tr("Keyboard Shortcuts..."), Q(kCtrl | kAlt | Qt::Key_K)},

        // The cloud service is not part of this product: its commands have no text, and its menu is not listed.
        {Group::CloudConnectMenu, K::CloudConnectSyncNow, {}, Q()},
        {Group::CloudConnectMenu, K::CloudConnectSignIn, {}, Q()},

        {Group::ViewMenu, K::ViewZoomIn, tr("Zoom In"), Q(kCtrl | Qt::Key_Equal)},
        {Group::ViewMenu, K::ViewZoomOut, tr("Zoom Out"), Q(kCtrl | Qt::Key_Minus)},
        {Group::ViewMenu, K::ViewFitToWindow, tr("Fit to Window"), Q(kCtrl | Qt::Key_0)},
        {Group::ViewMenu, K::ViewFullScreen, tr("Full Screen"), Q(Qt::Key_F11)},
        {Group::ViewMenu, K::ViewShowInfo, tr("Show Info"), Q(Qt::Key_I)},

        {Group::PresetBrowserMenu, K::PresetBrowserShow, tr("Show Presets"), Q(Qt::Key_F5)},
        {Group::PresetBrowserMenu, K::PresetBrowserSavePreset, tr("Save Preset..."), Q(kCtrl | kShift | Qt::Key_P)},

        {Group::SearchByRatingMenu, K::FilterRating1, tr("1 Star or More"), Q(kCtrl | kAlt | Qt::Key_1)},
        {Group::SearchByRatingMenu, K::FilterRating2, tr("2 Stars or More"), Q(kCtrl | kAlt | Qt::Key_2)},
        {Group::SearchByRatingMenu, K::FilterRating3, tr("3 Stars or More"), Q(kCtrl | kAlt | Qt::Key_3)},
        {Group::SearchByRatingMenu, K::FilterRating4, tr("4 Stars or More"), Q(kCtrl | kAlt | Qt::Key_4)},
        {Group::SearchByRatingMenu, K::FilterRating5, tr("5 Stars"), Q(kCtrl | kAlt | Qt::Key_5)},

        {Group::SearchByLabelMenu, K::FilterLabelRed, tr("Red Label"), Q()},
        {Group::SearchByLabelMenu, K::FilterLabelYellow, tr("Yellow Label"), Q()},
        {Group::SearchByLabelMenu, K::FilterLabelGreen, tr("Green Label"), Q()},
        {Group::SearchByLabelMenu, K::FilterLabelBlue, tr("Blue Label"), Q()},
        {Group::SearchByLabelMenu, K::FilterLabelPurple, tr("Purple Label"), Q()},

        {Group::SearchByLikesMenu, K::FilterLiked, tr("Liked"), Q()},
        {Group::SearchByLikesMenu, K::FilterDisliked, tr("Disliked"), Q()},
        {Group::SearchByLikesMenu, K::FilterUnmarked, tr("Unmarked"), Q()},

        {Group::SortMenu, K::SortByName, tr("By Name"), Q()},
        {Group::SortMenu, K::SortByCaptureDate, tr("By Capture Date"), Q()},
        {Group::SortMenu, K::SortByRating, tr("By Rating"), Q()},
        {Group::SortMenu, K::SortAscending, tr("Ascending"), Q()},
        {Group::SortMenu, K::SortDescending, tr("Descending"), Q()},

        {Group::ViewModeMenu, K::ViewModeGrid, tr("Grid"), Q(Qt::Key_G)},
        {Group::ViewModeMenu, K::ViewModeDetail, tr("Detail"), Q(Qt::Key_D)},
        {Group::ViewModeMenu, K::ViewModeFilmstrip, tr("Filmstrip"), Q(Qt::Key_F)},

        {Group::PreviewBackgroundColorMenu, K::PreviewBackgroundBlack, tr("Black"), Q()},
        {Group::PreviewBackgroundColorMenu, K::PreviewBackgroundDarkGray, tr("Dark Gray"), Q()},
        {Group::PreviewBackgroundColorMenu, K::PreviewBackgroundLightGray, tr("Light Gray"), Q()},
        {Group::PreviewBackgroundColorMenu, K::PreviewBackgroundWhite, tr("White"), Q()},

        {Group::IntentModeMenu, K::IntentPerceptual, tr("Perceptual"), Q()},
        {Group::IntentModeMenu, K::IntentRelativeColorimetric, tr("Relative Colorimetric"), Q()},

        {Group::WindowMenu, K::WindowMinimize, tr("Minimize"), Q(kCtrl | Qt::Key_M)},
        {Group::WindowMenu, K::WindowShowPanels, tr("Show Panels"), Q(Qt::Key_Tab)},
        {Group::WindowMenu, K::WindowSecondDisplay, tr("Second Display..."), Q()},

        {Group::DualModeMenu, K::DualModeSingleWindow, tr("Single Window"), Q()},
        {Group::DualModeMenu, K::DualModeSideBySide, tr("Side by Side"), Q(kCtrl | kAlt | Qt::Key_D)},
        {Group::DualModeMenu, K::DualModeSecondScreen, tr("Second Screen"), Q()},

        {Group::QuickSlideshowMenu, K::QuickSlideshowStart, tr("Start Slideshow"), Q(kCtrl | Qt::Key_Return)},
        {Group::QuickSlideshowMenu, K::QuickSlideshowOptions, tr("Slideshow Options..."), Q()},
    };
}

void VXShortcutManager::setCommands(const QList<Command>& inCommands)
{
    mCommands = inCommands;
    indexCommands();
    const QMap<ShortcutKey, QKeySequence> before = mCurrent->mSequences;
    fillFactoryPresets();
    for (const auto& preset : mPresets) {
        if (!preset->mFactory) {
            preset->mSequences = mPresets.front()->mSequences;
            preset->mModified = false;
        }
    }
    VXShortcutPreset* const previous = mCurrent;
    mCurrent = mPresets.front().get();
    QSet<ShortcutKey> keys(before.keyBegin(), before.keyEnd());
    for (auto it = mCurrent->mSequences.cbegin(); it != mCurrent->mSequences.cend(); ++it)
        keys.insert(it.key());
    for (ShortcutKey key : std::as_const(keys)) {
        if (before.value(key) != mCurrent->value(key))
            announce(key, before.value(key), mCurrent->value(key));
    }
    if (previous != mCurrent)
        emitStyleChanged();
}

void VXShortcutManager::fillFactoryPresets()
{
    VXShortcutPreset& standard = *mPresets[0];
    VXShortcutPreset& classic = *mPresets[1];
    standard.mSequences.clear();
    for (const Command& command : std::as_const(mCommands)) {
        if (!command.defaultSequence.isEmpty())
            standard.mSequences.insert(command.key, command.defaultSequence);
    }
    classic.mSequences = standard.mSequences;
    for (auto it = classicSequences().cbegin(); it != classicSequences().cend(); ++it) {
        if (classic.mSequences.contains(it.key()))
            classic.mSequences.insert(it.key(), it.value());
    }
}

QKeySequence VXShortcutManager::keySequence(ShortcutKey inKey) const
{
    return mCurrent->value(inKey);
}

void VXShortcutManager::indexCommands()
{
    mCommandIndex.clear();
    // The first entry of a command that stands in several groups counts.
    for (qsizetype index = mCommands.size() - 1; index >= 0; --index)
        mCommandIndex.insert(mCommands.at(index).key, index);
}

const VXShortcutManager::Command* VXShortcutManager::command(ShortcutKey inKey) const
{
    const auto found = mCommandIndex.constFind(inKey);
    return found == mCommandIndex.cend() ? nullptr : &mCommands.at(*found);
}

QKeySequence VXShortcutManager::keySequenceFromDefault(ShortcutKey inKey) const
{
    const Command* found = command(inKey);
    return found ? found->defaultSequence : QKeySequence();
}

ShortcutKey VXShortcutManager::shortcutKey(const QKeySequence& inSequence) const
{
    return commandWith(inSequence, mCurrent->mSequences);
}

bool VXShortcutManager::inUse(const QKeySequence& inSequence) const
{
    return shortcutKey(inSequence) != ShortcutKey::None;
}

bool VXShortcutManager::isReserved(const QKeySequence& inSequence) const
{
    static const QList<QKeySequence> reserved{
        QKeySequence(Qt::Key_F1),
        QKeySequence(Qt::ALT | Qt::Key_F4),
        VXKeySequence::kExit,
    };
    return !inSequence.isEmpty() && reserved.contains(inSequence);
}

bool VXShortcutManager::hasCommandText(ShortcutKey inKey)
{
    return !commandText(inKey).isEmpty();
}

QString VXShortcutManager::commandText(ShortcutKey inKey)
{
    const Command* found = instance()->command(inKey);
    return found ? found->text : QString();
}

QMap<ShortcutKey, QKeySequence> VXShortcutManager::groupShortcuts(Group inGroup) const
{
    QMap<ShortcutKey, QKeySequence> shortcuts;
    for (const Command& command : std::as_const(mCommands)) {
        if (command.group == inGroup)
            shortcuts.insert(command.key, keySequence(command.key));
    }
    return shortcuts;
}

// clang-format off
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getModuleShortcuts() const { return groupShortcuts(Group::Modules); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getBrowseShortcuts() const { return groupShortcuts(Group::Browse); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getDevelopSliderShortcuts() const { return groupShortcuts(Group::DevelopSliders); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getToolsShortcuts() const { return groupShortcuts(Group::Tools); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getToolOptionsShortcuts() const { return groupShortcuts(Group::ToolOptions); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getFileMenuShortcuts() const { return groupShortcuts(Group::FileMenu); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getEditMenuShortcuts() const { return groupShortcuts(Group::EditMenu); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getAlbumMenuShortcuts() const { return groupShortcuts(Group::AlbumMenu); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getLayerMenuShortcuts() const { return groupShortcuts(Group::LayerMenu); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getPhotoMenuShortcuts() const { return groupShortcuts(Group::PhotoMenu); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getRatingsMenuShortcuts() const { return groupShortcuts(Group::RatingsMenu); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getColorsMenuShortcuts() const { return groupShortcuts(Group::ColorsMenu); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getLikeMenuShortcuts() const { return groupShortcuts(Group::LikeMenu); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getMaskMenuShortcuts() const { return groupShortcuts(Group::MaskMenu); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getMaskViewModeMenuShortcuts() const { return groupShortcuts(Group::MaskViewModeMenu); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getSettingsMenuShortcuts() const { return groupShortcuts(Group::SettingsMenu); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getCloudConnectMenuShortcuts() const { return groupShortcuts(Group::CloudConnectMenu); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getViewMenuShortcuts() const { return groupShortcuts(Group::ViewMenu); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getPresetBrowserMenuShortcuts() const { return groupShortcuts(Group::PresetBrowserMenu); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getSearchByRatingMenuShortcuts() const { return groupShortcuts(Group::SearchByRatingMenu); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getSearchByLabelMenuShortcuts() const { return groupShortcuts(Group::SearchByLabelMenu); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getSearchByLikesMenuShortcuts() const { return groupShortcuts(Group::SearchByLikesMenu); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getSortMenuShortcuts() const { return groupShortcuts(Group::SortMenu); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getViewModeMenuShortcuts() const { return groupShortcuts(Group::ViewModeMenu); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getPreviewBackgroundColorMenuShortcuts() const { return groupShortcuts(Group::PreviewBackgroundColorMenu); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getIntentModeMenuShortcuts() const { return groupShortcuts(Group::IntentModeMenu); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getWindowMenuShortcuts() const { return groupShortcuts(Group::WindowMenu); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getDualModeMenuShortcuts() const { return groupShortcuts(Group::DualModeMenu); }
QMap<ShortcutKey, QKeySequence> VXShortcutManager::getQuickSlideshowMenuShortcuts() const { return groupShortcuts(Group::QuickSlideshowMenu); }
// clang-format on

QList<const VXShortcutPreset*> VXShortcutManager::presets() const
{
    QList<const VXShortcutPreset*> all;
    for (const auto& preset : mPresets)
        all.append(preset.get());
    return all;
}

VXShortcutPreset* VXShortcutManager::presetOf(const QString& inStyleID) const
{
    for (const auto& preset : mPresets) {
        if (preset->mStyleID == inStyleID)
            return preset.get();
    }
    return nullptr;
}

void VXShortcutManager::setCurrentStyle(const QString& inStyleID)
{
    VXShortcutPreset* preset = presetOf(inStyleID);
    if (preset && preset != mCurrent)
        switchTo(preset);
}

QString VXShortcutManager::uniqueName(const QString& inBase) const
{
    const auto taken = [this](const QString& inName) {
        return std::any_of(mPresets.cbegin(), mPresets.cend(),
                           [&](const auto& inPreset) { return inPreset->mName == inName; });
    };
    QString name = inBase;
    for (int number = 2; taken(name); ++number)
        name = tr("%1 %2").arg(inBase).arg(number);
    return name;
}

VXShortcutPreset* VXShortcutManager::addUserPreset(const QString& inName, const VXShortcutPreset& inFrom)
{
    auto preset = std::make_unique<VXShortcutPreset>(kUserStyleIDPrefix + QString::number(mNextUserStyle++),
                                                     uniqueName(inName), false);
    preset->mSequences = inFrom.mSequences;
    mPresets.push_back(std::move(preset));
    return mPresets.back().get();
}

void VXShortcutManager::doSaveStyle()
{
    const VXShortcutPreset& from = *mCurrent;
    QString base = from.mName;
    const QString modifiedSuffix = tr(" (Modified)");
    if (from.mModified && base.endsWith(modifiedSuffix))
        base.chop(modifiedSuffix.size());
    VXShortcutPreset* saved = addUserPreset(tr("%1 Copy").arg(base), from);
    mCurrent = saved;
    emitStyleChanged();
}

void VXShortcutManager::setKeySequence(ShortcutKey inKey, const QKeySequence& inSequence)
{
    // A command that is not listed, such as one kept in a host's settings by an older version, gets nothing: its
    // sequence would block the one of a command that exists, and a factory style would be copied for it.
    const QKeySequence previous = keySequence(inKey);
    if (!command(inKey) || inSequence == previous)
        return;

    bool styleChanged = false;
    if (mCurrent->mFactory) {
        mCurrent = addUserPreset(tr("%1 (Modified)").arg(mCurrent->mName), *mCurrent);
        mCurrent->mModified = true;
        styleChanged = true;
    } else if (!mCurrent->mModified) {
        mCurrent->mModified = true;
        styleChanged = true;
    }
    mCurrent->mSequences.insert(inKey, inSequence);
    announce(inKey, previous, inSequence);
    if (styleChanged)
        emitStyleChanged();
}

void VXShortcutManager::switchTo(VXShortcutPreset* inPreset)
{
    const VXShortcutPreset* previous = mCurrent;
    mCurrent = inPreset;
    QSet<ShortcutKey> keys;
    for (const VXShortcutPreset* preset : {previous, static_cast<const VXShortcutPreset*>(mCurrent)}) {
        for (auto it = preset->mSequences.cbegin(); it != preset->mSequences.cend(); ++it)
            keys.insert(it.key());
    }
    for (ShortcutKey key : std::as_const(keys)) {
        if (previous->value(key) != mCurrent->value(key))
            announce(key, previous->value(key), mCurrent->value(key));
    }
    emitStyleChanged();
}

void VXShortcutManager::announce(ShortcutKey inKey, const QKeySequence& inOld, const QKeySequence& inNew)
{
    for (const Binding& binding : std::as_const(mBindings)) {
        if (binding.shortcut && binding.command == inKey)
            binding.shortcut->setKey(inNew);
    }

    // A listener may remove itself, or another one, while it is being told.
    for (IVXShortcutManagerListener* listener : QList(mListeners)) {
        if (mListeners.contains(listener))
            listener->keySequenceChanged(inOld, inNew);
    }
}

void VXShortcutManager::emitStyleChanged()
{
    Q_EMIT shortcutStyleChanged(mCurrent->mStyleID, mCurrent->mName, mCurrent->mModified);
}

int VXShortcutManager::initStylesMenu(QMenu* ioMenu)
{
    if (!ioMenu)
        return 0;
    fillMenu(ioMenu);
    // Filled again just before it shows, so that it lists styles made since; never while one of its entries is
    // being triggered.
    connect(ioMenu, &QMenu::aboutToShow, ioMenu, [this, ioMenu] { fillMenu(ioMenu); });
    return int(mPresets.size());
}

void VXShortcutManager::fillMenu(QMenu* ioMenu)
{
    ioMenu->clear();
    auto* styles = new QActionGroup(ioMenu);
    for (const auto& preset : mPresets) {
        QAction* action = ioMenu->addAction(preset->mName);
        action->setCheckable(true);
        action->setChecked(preset.get() == mCurrent);
        action->setActionGroup(styles);
        const QString styleID = preset->mStyleID;
        connect(action, &QAction::triggered, this, [this, styleID] { setCurrentStyle(styleID); });
    }
    ioMenu->addSeparator();
    connect(ioMenu->addAction(tr("Save Style")), &QAction::triggered, this, &VXShortcutManager::doSaveStyle);
}

QString VXShortcutManager::productName() const
{
    // The host's own name, for the manager serves whichever application links it.
    return QGuiApplication::applicationDisplayName();
}

void VXShortcutManager::registerShortcut(QShortcut* inShortcut)
{
    if (!inShortcut)
        return;
    unregisterShortcut(inShortcut);

    ShortcutKey command = commandWith(inShortcut->key(), mPresets.front()->mSequences);
    if (command == ShortcutKey::None)
        command = shortcutKey(inShortcut->key());
    if (command == ShortcutKey::None)
        return;
    inShortcut->setKey(keySequence(command));
    mBindings.append({inShortcut, command});
}

void VXShortcutManager::unregisterShortcut(QShortcut* inShortcut)
{
    mBindings.removeIf(
        [&](const Binding& inBinding) { return !inBinding.shortcut || inBinding.shortcut == inShortcut; });
}

void VXShortcutManager::addListener(IVXShortcutManagerListener* inListener)
{
    if (inListener && !mListeners.contains(inListener))
        mListeners.append(inListener);
}

void VXShortcutManager::removeListener(IVXShortcutManagerListener* inListener)
{
    mListeners.removeOne(inListener);
}

#include "moc_VXShortcutManager.cpp"
