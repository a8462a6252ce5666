#pragma once

#include <vxcore/VXCoreExport.h>
#include <vxcore/base/CBaseCore.h>
#include <vxcore/base/VXGeometry.h>

#include <cstdint>
#include <vector>

/// The channel that a tone curve adjusts.
enum VXBezierCurveType : int {
    kVXBezierCurveComposite = 0,
    kVXBezierCurveRed = 1,
    kVXBezierCurveGreen = 2,
    kVXBezierCurveBlue = 3,
};

/// A tone curve through a few control points, over a square of size × size pixels.
///
/// The points sit in a fixed number of slots, ordered by x: a slot with a negative x is free. A point is kept as a
/// fraction of the square (percent space), x to the right and y downwards, so that y = 0 is the highest output. The
/// curve runs smoothly through the active points without overshooting them, and is flat beyond the first and the last.
/// calculateCurve() samples it once for each pixel column, which is what editors draw and hit-test.
///
/// A curve on the stack is a plain value. One made with new is counted, and its creator drops it with Release().
class VXCORE_EXPORT VXBezierCurve : public CBaseCore
{
public:
    VXBezierCurve(int inType, int inSize, int inMaxPoints);

    int type() const { return mType; }
    int size() const { return mSize; }
    int controlPointCount() const { return int(mSlots.size()); }

    /// Activates a slot at a pixel position, clamped into the square. The caller keeps the slots in order of x.
    void setControlPoint(int inSlot, _VXPoint inPixel);
    /// Frees a slot. When it was the selected one, its active neighbour below becomes selected, else the one above.
    void clearControlPoint(int inSlot);
    /// The identity line, from the bottom-left corner in the first slot to the top-right one in the last; the first
    /// slot is selected.
    void reset();

    /// Negative for none.
    int selectedControlPoint() const { return mSelected; }
    void setSelectedControlPoint(int inSlot);

    /// The slot's point in percent space; a free slot, or one out of range, has x and y of -1.
    _VXPointF pointAt(int inSlot) const;
    bool isValidControlPoint(const _VXPointF& inPoint) const;

    /// The slot that a press at this x takes: the nearest active point within 12 pixels, else a free slot between the
    /// active points on either side, else the nearer of those two.
    int getClosestControlPoint(float inPixelX) const;
    /// The slot in which a point with this x belongs: a free slot between the active points on either side, else the
    /// nearer of those two.
    int pointIndex(float inPercentX) const;

    /// The pixel-x range that a point may take when it has no active neighbour on that side.
    int minControlPointX() const { return 0; }
    int maxControlPointX() const { return mSize - 1; }

    void getActiveControlPoints(std::vector<_VXPoint>& outPoints) const;

    void calculateCurve();
    /// One pixel y for each pixel column, as of the last calculateCurve().
    void getSamplePoints(std::vector<std::uint8_t>& outSamples) const { outSamples = mSamples; }
    /// The same heights before they are rounded to whole pixels: drawn through these, the curve stays smooth where a
    /// pixel of the square is several pixels of the screen.
    const std::vector<float>& exactSamplePoints() const { return mExactSamples; }

    /// Rounded to whole pixels; a free slot's point lands left of the square.
    _VXPoint convertPercentToPixels(_VXPointF inPercent) const;
    _VXPointF convertPixelsToPercent(_VXPoint inPixel) const;

    static constexpr int kGrabDistance = 12;

private:
    bool isActive(int inSlot) const { return mSlots[inSlot].x >= 0.0f; }
    float pixelX(int inSlot) const { return mSlots[inSlot].x * float(mSize - 1); }
    /// The slot for a point at this pixel x, between the active neighbours of x.
    int slotBetweenNeighbours(float inPixelX) const;

    int mType;
    int mSize;
    std::vector<_VXPointF> mSlots;
    int mSelected = -1;
    std::vector<std::uint8_t> mSamples;
    std::vector<float> mExactSamples;
};
