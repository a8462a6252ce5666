#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/base/VXFoundation.h>
#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/browser/VeskBrowserKinds.h>

#include <QColor>
#include <QFont>
#include <QString>

#include <string>

class QJsonObject;

/// The kind of cell that shows a browser's photos or presets. The numbers are stored in presets.
enum class VeskBrowserCellStyle : int {
    /// Grids fall back to Rectangle.
    None = -1,
    Rectangle = 0,
    Square = 1,
    HdrBracket = 2,
    FocusStack = 3,
    Import = 4,
    Print = 5,
    Recent = 6,
    StandaloneFilmStrip = 7,
    PresetTile = 8,
    PresetList = 9,
    ResizeFilmstrip = 10,
    ResizeFilmstripWithoutSizes = 11,
};

/// The style that all cells of one browser share: their kind, their labels, and which ornaments they show.
///
/// A theme notifies nobody. After changing one that is in use, have its controller refresh the cell style.
/// VeskBrowserThemeFactory stores themes as presets.
class VXWIDGETS_EXPORT VeskBrowserTheme : public CBaseCore
{
public:
    // The numbers of these enums are stored in presets.
    enum class FittingType : int { Fit = 0, Fill = 1 };
    enum class Size : int { Large = 0, Small = 1 };

    /// When a label shows. Values without a name behave like OnHover.
    enum class VisibleType : int {
        /// While the cell is hovered or selected.
        OnHover = 0,
        /// Texts also show while the cell is at rest.
        AtRest = 2,
        Always = 4,
    };

    static const QString kBrowseGridTargetView;
    static const QString kPresetBrowserView;

    VeskBrowserTheme();
    ~VeskBrowserTheme() override;

    /// Both hand the caller a reference.
    [[nodiscard]] static VeskBrowserTheme* createDefaultTheme();
    [[nodiscard]] static VeskBrowserTheme* createPresetBrowserDefaultTheme();

    VeskBrowserCellStyle implementation() const { return mImplementation; }
    void setImplementation(VeskBrowserCellStyle inStyle) { mImplementation = inStyle; }

    /// Which browser the theme is meant for; kPresetBrowserView gives it that browser's colours.
    QString targetView() const { return mTargetView; }
    void setTargetView(const QString& inView) { mTargetView = inView; }

    FittingType fittingType() const { return mFittingType; }
    void setFittingType(const FittingType& inType) { mFittingType = inType; }

    Size size() const { return mSize; }
    void setSize(Size inSize) { mSize = inSize; }

    VeskBrowserLabelType leftLabel() const { return mLeftLabel; }
    void setLeftLabel(VeskBrowserLabelType inType) { mLeftLabel = inType; }
    VeskBrowserLabelType rightLabel() const { return mRightLabel; }
    void setRightLabel(VeskBrowserLabelType inType) { mRightLabel = inType; }
    VeskBrowserLabelType bottomLabel() const { return mBottomLabel; }
    void setBottomLabel(VeskBrowserLabelType inType) { mBottomLabel = inType; }

    VisibleType showLeftLabel() const { return mShowLeftLabel; }
    void setShowLeftLabel(VisibleType inType) { mShowLeftLabel = inType; }
    VisibleType showRightLabel() const { return mShowRightLabel; }
    void setShowRightLabel(VisibleType inType) { mShowRightLabel = inType; }
    VisibleType showBottomLabel() const { return mShowBottomLabel; }
    void setShowBottomLabel(VisibleType inType) { mShowBottomLabel = inType; }

    bool showRotateArrows() const { return mShowRotateArrows; }
    void setShowRotateArrows(bool inShow) { mShowRotateArrows = inShow; }
    bool showFolderPreviews() const { return mShowFolderPreviews; }
    void setShowFolderPreviews(bool inShow) { mShowFolderPreviews = inShow; }
    bool showEditBadges() const { return mShowEditBadges; }
    void setShowEditBadges(bool inShow) { mShowEditBadges = inShow; }
    bool tintWithColorLabels() const { return mTintWithColorLabels; }
    void setTintWithColorLabels(bool inTint) { mTintWithColorLabels = inTint; }

    /// Has cells outline their parts and log their geometry.
    bool debug() const { return mDebug; }
    void setDebug(bool inDebug) { mDebug = inDebug; }

    // The JSON holds all of the above, and none of the properties below.

    bool showSelectionBand() const { return mShowSelectionBand; }
    void setShowSelectionBand(bool inShow) { mShowSelectionBand = inShow; }

    /// Kept for the host; no cell reads these two.
    QFont textFont() const { return mTextFont; }
    void setTextFont(const QFont& inFont) { mTextFont = inFont; }
    VisibleType visibleType() const { return mVisibleType; }
    void setVisibleType(const VisibleType& inType) { mVisibleType = inType; }

    /// The uuid and the name of the preset in which the theme is stored.
    std::string guid() const { return mGuid; }
    void setGuid(const std::string& inGuid) { mGuid = inGuid; }
    QString name() const { return mName; }
    void setName(const QString& inName) { mName = inName; }

    /// These follow the application's theme: ask when painting.
    QColor backgroundColor() const;
    QColor foregroundColor() const;
    QColor selectedColor() const;
    QColor superSelectedColor() const;
    QColor expandedStackBackgroundColor() const;
    QColor hoverBackgroundColor() const;

    QJsonObject toJson() const;
    /// A missing or mistyped member reads as false, zero or empty, except that a missing tint flag is true.
    VXErrorStatus fromJson(const QJsonObject& inObject);

    /// The JSON as text, with a reference for the caller.
    [[nodiscard]] CFDataRef serialize() const;
    /// Data that does not parse gives kVXErrorBadData and changes nothing.
    VXErrorStatus deserialize(CFDataRef inData);

private:
    /// Calls the function with the key and the field of each stored property.
    template <typename Theme, typename Visit>
    static void forEachStoredField(Theme& ioTheme, Visit inVisit);

    QFont mTextFont;
    QString mTargetView;
    QString mName;
    std::string mGuid;
    VeskBrowserCellStyle mImplementation = VeskBrowserCellStyle::None;
    FittingType mFittingType = FittingType::Fit;
    Size mSize = Size::Large;
    VisibleType mVisibleType = VisibleType::Always;
    VeskBrowserLabelType mLeftLabel = VeskBrowserLabelType::Rating;
    VeskBrowserLabelType mRightLabel = VeskBrowserLabelType::Like;
    VeskBrowserLabelType mBottomLabel = VeskBrowserLabelType::Name;
    VisibleType mShowLeftLabel = VisibleType::OnHover;
    VisibleType mShowRightLabel = VisibleType::OnHover;
    VisibleType mShowBottomLabel = VisibleType::Always;
    bool mShowRotateArrows = true;
    bool mShowFolderPreviews = true;
    bool mShowEditBadges = true;
    bool mTintWithColorLabels = true;
    bool mShowSelectionBand = true;
    bool mDebug = false;
};
