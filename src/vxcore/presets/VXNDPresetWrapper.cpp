/*
 * Files a preset under categories by their uuids and turns it into JSON and back. The settings
 * block travels as Base64 text beside the record's own fields, and a block that can't be decoded
 * refuses the whole file.
 */
#include <vxcore/presets/VXNDPresetWrapper.h>

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

void VXNDPresetWrapper::setData(CFDataRef inData, bool)
{
    mData.reset(inData);
}

bool VXNDPresetWrapper::isInCategory(const std::string& inCategoryUuid) const
{
    return std::ranges::find(mCategoryUuids, inCategoryUuid) != mCategoryUuids.end();
}

void VXNDPresetWrapper::addCategoryMembership(const std::string& inCategoryUuid)
{
    if (!isInCategory(inCategoryUuid))
        mCategoryUuids.push_back(inCategoryUuid);
}

void VXNDPresetWrapper::removeCategoryMembership(const std::string& inCategoryUuid)
{
    // Takes out every occurrence, since fromJson() keeps the array as it finds it, repeats
    // included.
    std::erase(mCategoryUuids, inCategoryUuid);
}

QJsonObject VXNDPresetWrapper::toJson() const
{
    QJsonObject object = VXNDRecord::toJson();
    object[u"categories"] = toJsonArray(mCategoryUuids);
    object[u"factory"] = mFactory;
    object[u"favorite"] = mFavorite;
    // Without a block the key is left out and reads back as null, while an empty block comes back
    // as an empty block.
    if (mData)
        object[u"data"] = QString::fromLatin1(mData->value.toBase64());
    return object;
}

bool VXNDPresetWrapper::fromJson(const QJsonObject& inObject)
{
    // Everything is read into a copy, so that a file refused halfway leaves this preset whole.
    VXNDPresetWrapper read(*this);
    if (!read.readRecordFields(inObject) || !readField(inObject, QLatin1StringView("categories"), read.mCategoryUuids)
        || !readField(inObject, QLatin1StringView("factory"), read.mFactory, false)
        || !readField(inObject, QLatin1StringView("favorite"), read.mFavorite, false))
        return false;
    // The copy still holds the old block, which must not outlive a file that has none.
    read.mData.reset();
    if (const QJsonValue data = inObject[u"data"]; !data.isUndefined() && !data.isNull()) {
        if (!data.isString())
            return false;
        // Strict decoding refuses a stray character; the lenient kind would skip it and give a
        // different block.
        const auto decoded =
            QByteArray::fromBase64Encoding(data.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return false;
        read.mData = makeRef<__CFData>(*decoded);
    }
    *this = std::move(read);
    return true;
}
