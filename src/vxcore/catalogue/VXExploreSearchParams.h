#pragma once

#include <vxcore/catalogue/VXMetaDataUserFlags.h>

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

/// How a search criterion compares a photo's value with the criterion's. The numbers are stored with saved searches,
/// so they never change; those that are missing are not in use.
enum VXExploreSearchOperator : int {
    kSearchOperatorEqual = 1,
    kSearchOperatorNotEqual = 3,
    /// The photo has a value for the field, or has none.
    kSearchOperatorIsSet = 6,
    kSearchOperatorIsNotSet = 7,
    kSearchOperatorContains = 9,
    kSearchOperatorDoesNotContain = 10,
    kSearchOperatorStartsWith = 11,
    kSearchOperatorEndsWith = 12,
    kSearchOperatorGreaterThan = 13,
    kSearchOperatorGreaterThanOrEqual = 14,
    kSearchOperatorLessThan = 15,
    kSearchOperatorLessThanOrEqual = 16,
    kSearchOperatorInRange = 17,
    // Dates, counted from the day of the search.
    kSearchOperatorToday = 18,
    kSearchOperatorYesterday = 19,
    kSearchOperatorThisWeek = 20,
    kSearchOperatorLastWeek = 21,
    kSearchOperatorThisMonth = 22,
    kSearchOperatorLastMonth = 23,
    kSearchOperatorThisYear = 24,
    /// The same day and month in any year.
    kSearchOperatorOnThisDay = 25,
};

/// What a catalogue query should find: a rating, like flags, colour labels and a free text, each with its operator.
/// A criterion that was never set takes no part. The browse filter writes these; the host runs the query.
class VXExploreSearchParams
{
public:
    /// The fields that a search can look at. The numbers are stored with saved searches, so they never change; those
    /// that are missing are not in use.
    enum SearchFieldType : int {
        kSearchFieldNone = 0,
        kSearchFieldCreator = 1,
        kSearchFieldCameraModel = 2,
        kSearchFieldDescription = 3,
        /// Every text the catalogue has of a photo.
        kSearchFieldEverything = 4,
        kSearchFieldFilename = 5,
        kSearchFieldFilePath = 6,
        kSearchFieldFileType = 7,
        kSearchFieldTimeOfDay = 8,
        kSearchFieldObjectType = 9,
        kSearchFieldShared = 11,
        kSearchFieldColorLabel = 12,
        kSearchFieldLabelText = 13,
        kSearchFieldRating = 14,
        kSearchFieldAlbum = 15,
        kSearchFieldEditedDate = 16,
        kSearchFieldCameraSerialNumber = 17,
        kSearchFieldExposureBias = 18,
        kSearchFieldFlash = 19,
        kSearchFieldExposureProgram = 20,
        kSearchFieldCountry = 21,
        kSearchFieldState = 22,
        kSearchFieldCity = 23,
        kSearchFieldSublocation = 24,
        kSearchFieldGPS = 25,
        kSearchFieldGPSAltitude = 26,
        kSearchFieldJobIdentifier = 27,
        kSearchFieldCopyrightStatus = 28,
        kSearchFieldTitle = 29,
        kSearchFieldLayers = 30,
        kSearchFieldLongEdge = 31,
        kSearchFieldShortEdge = 32,
        kSearchFieldMegapixels = 33,
        kSearchFieldFileSize = 34,
        kSearchFieldSeasonNorthern = 35,
        kSearchFieldSeasonSouthern = 36,
        kSearchFieldLikes = 37,
        kSearchFieldCloudSync = 38,
        kSearchFieldCaptureDate = 39,
        kSearchFieldFileCreationDate = 40,
        kSearchFieldFileModificationDate = 41,
        kSearchFieldLens = 42,
        kSearchFieldFocalLength = 43,
        kSearchFieldAperture = 44,
        kSearchFieldShutterSpeed = 45,
        kSearchFieldISO = 46,
        kSearchFieldKeywords = 47,
        kSearchFieldEdited = 49,
        kSearchFieldCropped = 50,
        kSearchFieldTextTool = 51,
        kSearchFieldDevelop = 52,
        kSearchFieldEffects = 53,
        kSearchFieldPortrait = 54,
        kSearchFieldLocalAdjustments = 55,
        kSearchFieldRetouching = 56,
        kSearchFieldVantorAI = 57,
        kSearchFieldLiquify = 58,
        kSearchFieldQuorvel = 59,
        kSearchFieldWidth = 60,
        kSearchFieldHeight = 61,
        kSearchFieldOrientation = 62,
        kSearchFieldCameraMake = 63,
        kSearchFieldYarrelAI = 67,
    };

    /// The value a criterion compares with; its kind depends on the field.
    struct _Value
    {
        _Value() = default;
        explicit _Value(QVariant inValue)
            : value(std::move(inValue))
        {
        }

        bool operator==(const _Value&) const = default;

        QVariant value;
    };

    template <typename Value>
    struct Criterion
    {
        bool operator==(const Criterion&) const = default;

        Value value;
        VXExploreSearchOperator op;
    };

    /// Each setter replaces the criterion it names, and leaves the others as they are.
    void setRating(const _Value& inValue, VXExploreSearchOperator inOperator) { mRating = {{inValue, inOperator}}; }
    void setUserFlags(const QList<VXMetaDataUserFlags>& inFlags, VXExploreSearchOperator inOperator)
    {
        mUserFlags = {{inFlags, inOperator}};
    }
    void setLabels(const QList<QString>& inLabels, VXExploreSearchOperator inOperator)
    {
        mLabels = {{inLabels, inOperator}};
    }
    /// A text that any of the photo's texts may match.
    void setEverything(const QString& inText, VXExploreSearchOperator inOperator)
    {
        mEverything = {{inText, inOperator}};
    }

    /// Empty while the criterion was never set.
    const std::optional<Criterion<_Value>>& rating() const { return mRating; }
    const std::optional<Criterion<QList<VXMetaDataUserFlags>>>& userFlags() const { return mUserFlags; }
    const std::optional<Criterion<QList<QString>>>& labels() const { return mLabels; }
    const std::optional<Criterion<QString>>& everything() const { return mEverything; }

    bool isEmpty() const { return !mRating && !mUserFlags && !mLabels && !mEverything; }
    bool operator==(const VXExploreSearchParams&) const = default;

private:
    std::optional<Criterion<_Value>> mRating;
    std::optional<Criterion<QList<VXMetaDataUserFlags>>> mUserFlags;
    std::optional<Criterion<QList<QString>>> mLabels;
    std::optional<Criterion<QString>> mEverything;
};
