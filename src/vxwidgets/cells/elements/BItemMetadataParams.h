#pragma once

#include <QSize>
#include <QString>
#include <QVariant>

/// The user's own verdict on a photo.
enum BrowserItemUserFlag : int {
    BrowserItemUserFlagNone = 0,
    BrowserItemUserFlagDislike = 1,
    BrowserItemUserFlagLike = 2,
};

/// Whether culling has kept or rejected a photo.
enum BrowserItemCullRejectState : int {
    BrowserItemCullRejectStateNone = 0,
    BrowserItemCullRejectStateKept = 1,
    BrowserItemCullRejectStateRejected = 2,
};

/// What automatic culling can find fault with. These are bits.
enum BrowserItemCullTrait : int {
    BrowserItemCullTraitOutOfFocus = 1,
    BrowserItemCullTraitClosedEyes = 2,
};

/// Everything that a cell shows about its item besides the thumbnail. The host fills one in for each key, and gets one
/// back, with only the changed field set, when the user edits a cell.
struct BItemMetadataParams
{
    static constexpr int kNotSet = -1;
    /// The previewKind of a thumbnail that was taken from the JPEG inside a raw file.
    static constexpr int kEmbeddedJpegPreview = 6;

    int rating = kNotSet;
    /// A BrowserItemUserFlag.
    int userFlag = kNotSet;
    /// Tells the edit handler that userFlag is what the user changed.
    bool userFlagChanged = false;
    /// The name of the colour label.
    QVariant label{};

    bool layered = false;
    bool reEditable = false;
    bool versioned = false;
    bool rawJpgGrouped = false;
    bool lrSettings = false;
    int nonDestructiveSettings = 0;
    QString exposureText{};
    bool video = false;
    QString duration{};
    bool checked = true;
    bool baseExposure = false;
    /// In metres.
    float focusDistance = 0;
    bool hasFocusDistance = false;
    bool cloud = false;
    bool originalAvailable = false;
    bool alreadyImported = false;
    bool noiseReductionNotPreviewed = false;
    /// The name of a folder's colour label.
    QString colorName{};
    QSize pixelSize{0, 0};
    int previewKind = 0;

    int stackCount = kNotSet;
    /// Counts from 1, and is set only while the stack is expanded.
    int stackPosition = kNotSet;
    /// The host has filled in the two stack fields, and the controller is to leave them alone.
    bool stackFilled = false;

    BrowserItemCullRejectState cullState = BrowserItemCullRejectStateNone;
    bool cullManual = false;
    /// BrowserItemCullTrait bits.
    int cullTraits = 0;

    bool operator==(const BItemMetadataParams&) const = default;

    /// Back to the defaults, but for the few fields named here. Assign {} to forget those too.
    void reset()
    {
        BItemMetadataParams fresh;
        fresh.label = label;
        fresh.lrSettings = lrSettings;
        fresh.exposureText = exposureText;
        fresh.checked = checked;
        fresh.baseExposure = baseExposure;
        fresh.focusDistance = focusDistance;
        fresh.hasFocusDistance = hasFocusDistance;
        fresh.colorName = colorName;
        *this = std::move(fresh);
    }
};
