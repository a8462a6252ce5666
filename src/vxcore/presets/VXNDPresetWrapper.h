#pragma once

#include <vxcore/base/VXFoundation.h>
#include <vxcore/base/VXRef.h>
#include <vxcore/presets/VXNDRecord.h>

/// A preset: a block of settings that only its plug-in understands, with what is needed to file and list it.
class VXCORE_EXPORT VXNDPresetWrapper : public VXNDRecord
{
public:
    /// Null when there are no settings. The caller gets no reference.
    CFDataRef data() const { return mData.get(); }
    /// Data blocks never change, so sharing the block is as good as the copy that inCopy asks for.
    void setData(CFDataRef inData, bool inCopy = true);

    /// Whether the preset came with the application.
    bool isFactory() const { return mFactory; }
    void setFactory(bool inFactory) { mFactory = inFactory; }
    /// A favourite is also a member of the favourites category; keeping the two in step is the caller's part.
    bool isFavorite() const { return mFavorite; }
    void setFavorite(bool inFavorite) { mFavorite = inFavorite; }

    /// The uuids of the categories that the preset is filed in.
    const std::vector<std::string>& categoryMemberships() const { return mCategoryUuids; }
    bool isInCategory(const std::string& inCategoryUuid) const;
    void addCategoryMembership(const std::string& inCategoryUuid);
    void removeCategoryMembership(const std::string& inCategoryUuid);

    QJsonObject toJson() const override;
    bool fromJson(const QJsonObject& inObject) override;

private:
    VXSharedPtrC<CFDataRef> mData;
    std::vector<std::string> mCategoryUuids;
    bool mFactory = false;
    bool mFavorite = false;
};
