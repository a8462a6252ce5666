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

    /// Counts the rows [inFirstRow, inEndRow) of an image in Format_RGB32 or Format_ARGB32. Threads that share an image
    /// each count a band of its rows into a histogram of their own, and add those up once at the end.
    void addRows(const QImage& inImage, int inFirstRow, int inEndRow);
    VXExplorePhotoHistogram& operator+=(const VXExplorePhotoHistogram& inOther);

    /// The highest count of any channel, leaving out the two end levels, and at least 1. Clipped shadows and
    /// highlights pile up there, and would flatten the rest of a chart if they set its scale.
    qint64 peak() const;

    /// A small chart on a dark ground, one pixel to a level, in which the three channels add up to grey.
    QImage makeImage() const;

private:
    std::array<std::array<int, kLevelCount>, kChannelCount> mCounts{};
};
