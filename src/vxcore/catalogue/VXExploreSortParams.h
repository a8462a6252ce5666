#pragma once

#include <QMetaType>

/// The order of a catalogue query's result. The default is by file name, ascending, and does not count as set.
class VXExploreSortParams
{
public:
    /// The numbers are stored in settings, so they never change.
    enum SortType : int {
        kSortByColorLabel = 0,
        kSortByDateModified = 2,
        kSortByDateCaptured = 3,
        kSortByFileName = 4,
        kSortByFileSize = 5,
        kSortByFileType = 6,
        kSortByRating = 7,
        /// The order in which the user arranged the items.
        kSortCustom = 8,
        kSortByLiked = 11,
        kSortByEditDate = 12,
        kSortByEdited = 13,
    };

    VXExploreSortParams() = default;
    explicit VXExploreSortParams(SortType inType, bool inAscending = true)
        : mSortType(inType)
        , mAscending(inAscending)
        , mIsSet(true)
    {
    }

    /// Either setter marks the parameters as set.
    SortType sortType() const { return mSortType; }
    void setSortType(SortType inType) { *this = VXExploreSortParams(inType, mAscending); }
    bool isAscending() const { return mAscending; }
    void setAscending(bool inAscending) { *this = VXExploreSortParams(mSortType, inAscending); }
    bool isSet() const { return mIsSet; }

    bool operator==(const VXExploreSortParams&) const = default;

private:
    SortType mSortType = kSortByFileName;
    bool mAscending = true;
    bool mIsSet = false;
};

Q_DECLARE_METATYPE(VXExploreSortParams)
