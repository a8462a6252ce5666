#pragma once

#include <vxcore/VXCoreExport.h>

#include <QImage>

#include <array>

/// How many pixels of a photo have each level of red, green and blue.
class VXCORE_EXPORT VXExplorePhotoHistogram
{
public:
    enum Channel { kRed, kGreen, kBlue, kChannelCount };
    static constexpr int kLevelCount = 256;

    VXExplorePhotoHistogram() = default;
    explicit VXExplorePhotoHistogram(const QImage& inImage);

    void clear() { mCounts = {}; }
    int count(Channel inChannel, int inLevel) const { return mCounts.at(inChannel).at(inLevel); }

    /// A small chart on a dark ground, one pixel to a level, in which the three channels add up to grey.
    QImage makeImage() const;

private:
    std::array<std::array<int, kLevelCount>, kChannelCount> mCounts{};
};
