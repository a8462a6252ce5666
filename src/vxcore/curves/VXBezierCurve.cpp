#include <vxcore/curves/VXBezierCurve.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr _VXPointF kFreeSlot{-1.0f, -1.0f};

/// The slopes at the points of a monotone cubic through them (Fritsch and Carlson): each segment stays within the
/// output range of its two ends, so that a curve never turns back on a level that the user set.
std::vector<float> monotoneSlopes(const std::vector<_VXPointF>& inPoints)
{
    const std::size_t count = inPoints.size();
    std::vector<float> secants(count - 1);
    for (std::size_t i = 0; i + 1 < count; ++i)
        secants[i] = (inPoints[i + 1].y - inPoints[i].y) / (inPoints[i + 1].x - inPoints[i].x);

    std::vector<float> slopes(count);
    slopes.front() = secants.front();
    slopes.back() = secants.back();
    for (std::size_t i = 1; i + 1 < count; ++i)
        slopes[i] = secants[i - 1] * secants[i] <= 0.0f ? 0.0f : (secants[i - 1] + secants[i]) / 2.0f;

    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (secants[i] == 0.0f) {
            slopes[i] = slopes[i + 1] = 0.0f;
            continue;
        }
        const float a = slopes[i] / secants[i];
        const float b = slopes[i + 1] / secants[i];
        const float length = std::hypot(a, b);
        if (length > 3.0f) {
            slopes[i] = 3.0f * a / length * secants[i];
            slopes[i + 1] = 3.0f * b / length * secants[i];
        }
    }
    return slopes;
}

} // namespace

VXBezierCurve::VXBezierCurve(int inType, int inSize, int inMaxPoints)
    : mType(inType)
    , mSize(std::clamp(inSize, 2, 256))
    , mSlots(std::size_t(std::max(inMaxPoints, 2)), kFreeSlot)
{
    reset();
}

void VXBezierCurve::setControlPoint(int inSlot, _VXPoint inPixel)
{
    if (inSlot < 0 || inSlot >= controlPointCount())
        return;
    inPixel.x = std::clamp(inPixel.x, 0, mSize - 1);
    inPixel.y = std::clamp(inPixel.y, 0, mSize - 1);
    mSlots[inSlot] = convertPixelsToPercent(inPixel);
}

void VXBezierCurve::clearControlPoint(int inSlot)
{
    if (inSlot < 0 || inSlot >= controlPointCount())
        return;
    mSlots[inSlot] = kFreeSlot;
    if (inSlot != mSelected)
        return;
    mSelected = -1;
    for (int slot = inSlot - 1; slot >= 0 && mSelected < 0; --slot) {
        if (isActive(slot))
            mSelected = slot;
    }
    for (int slot = inSlot + 1; slot < controlPointCount() && mSelected < 0; ++slot) {
        if (isActive(slot))
            mSelected = slot;
    }
}

void VXBezierCurve::reset()
{
    std::fill(mSlots.begin(), mSlots.end(), kFreeSlot);
    mSlots.front() = {0.0f, 1.0f};
    mSlots.back() = {1.0f, 0.0f};
    mSelected = 0;
    calculateCurve();
}

void VXBezierCurve::setSelectedControlPoint(int inSlot)
{
    mSelected = inSlot < controlPointCount() ? std::max(inSlot, -1) : -1;
}

_VXPointF VXBezierCurve::pointAt(int inSlot) const
{
    return inSlot >= 0 && inSlot < controlPointCount() ? mSlots[inSlot] : kFreeSlot;
}

bool VXBezierCurve::isValidControlPoint(const _VXPointF& inPoint) const
{
    return inPoint.x >= 0.0f && inPoint.x <= 1.0f && inPoint.y >= 0.0f && inPoint.y <= 1.0f;
}

int VXBezierCurve::getClosestControlPoint(float inPixelX) const
{
    int closest = -1;
    float closestDistance = float(kGrabDistance);
    for (int slot = 0; slot < controlPointCount(); ++slot) {
        const float distance = std::abs(pixelX(slot) - inPixelX);
        if (isActive(slot) && distance <= closestDistance) {
            closest = slot;
            closestDistance = distance;
        }
    }
    return closest >= 0 ? closest : slotBetweenNeighbours(inPixelX);
}

int VXBezierCurve::pointIndex(float inPercentX) const
{
    return slotBetweenNeighbours(inPercentX * float(mSize - 1));
}

int VXBezierCurve::slotBetweenNeighbours(float inPixelX) const
{
    int below = -1;
    int above = controlPointCount();
    for (int slot = 0; slot < controlPointCount(); ++slot) {
        if (!isActive(slot))
            continue;
        if (pixelX(slot) <= inPixelX)
            below = slot;
        else if (above == controlPointCount())
            above = slot;
    }

    // Of the free slots between the two, the one nearest the share of the slots that x has of the square: points spread
    // over the slots as they spread over the width, which leaves room between them for later points.
    const int wanted = int(std::lround(inPixelX / float(mSize - 1) * float(controlPointCount() - 1)));
    int chosen = -1;
    for (int slot = below + 1; slot < above; ++slot) {
        if (chosen < 0 || std::abs(slot - wanted) < std::abs(chosen - wanted))
            chosen = slot;
    }
    if (chosen >= 0)
        return chosen;
    if (below < 0)
        return above < controlPointCount() ? above : -1;
    if (above == controlPointCount())
        return below;
    return inPixelX - pixelX(below) <= pixelX(above) - inPixelX ? below : above;
}

void VXBezierCurve::getActiveControlPoints(std::vector<_VXPoint>& outPoints) const
{
    outPoints.clear();
    for (int slot = 0; slot < controlPointCount(); ++slot) {
        if (isActive(slot))
            outPoints.push_back(convertPercentToPixels(mSlots[slot]));
    }
}

void VXBezierCurve::calculateCurve()
{
    // In pixels, by x; of several points at one x the last slot wins, as it is the one drawn on top.
    std::vector<_VXPointF> points;
    for (int slot = 0; slot < controlPointCount(); ++slot) {
        if (isActive(slot))
            points.push_back({mSlots[slot].x * float(mSize - 1), mSlots[slot].y * float(mSize - 1)});
    }
    std::stable_sort(points.begin(), points.end(), [](const auto& inA, const auto& inB) { return inA.x < inB.x; });
    std::vector<_VXPointF> distinct;
    for (const _VXPointF& point : points) {
        if (!distinct.empty() && point.x - distinct.back().x < 1e-4f)
            distinct.back() = point;
        else
            distinct.push_back(point);
    }

    mSamples.assign(std::size_t(mSize), std::uint8_t(mSize - 1));
    mExactSamples.assign(std::size_t(mSize), float(mSize - 1));
    if (distinct.empty())
        return;
    const auto store = [this](int inColumn, float inY) {
        const float y = std::clamp(inY, 0.0f, float(mSize - 1));
        mExactSamples[std::size_t(inColumn)] = y;
        mSamples[std::size_t(inColumn)] = std::uint8_t(std::lround(y));
    };
    if (distinct.size() == 1) {
        for (int column = 0; column < mSize; ++column)
            store(column, distinct.front().y);
        return;
    }

    const std::vector<float> slopes = monotoneSlopes(distinct);
    std::size_t segment = 0;
    for (int column = 0; column < mSize; ++column) {
        const float x = float(column);
        if (x <= distinct.front().x) {
            store(column, distinct.front().y);
            continue;
        }
        if (x >= distinct.back().x) {
            store(column, distinct.back().y);
            continue;
        }
        while (x > distinct[segment + 1].x)
            ++segment;
        // A cubic bezier segment whose inner control points lie a third of the way along the tangents at its ends.
        const _VXPointF& start = distinct[segment];
        const _VXPointF& end = distinct[segment + 1];
        const float width = end.x - start.x;
        const float t = (x - start.x) / width;
        const float control1 = start.y + slopes[segment] * width / 3.0f;
        const float control2 = end.y - slopes[segment + 1] * width / 3.0f;
        const float u = 1.0f - t;
        store(column,
              u * u * u * start.y + 3.0f * u * u * t * control1 + 3.0f * u * t * t * control2 + t * t * t * end.y);
    }
}

_VXPoint VXBezierCurve::convertPercentToPixels(_VXPointF inPercent) const
{
    const float extent = float(mSize - 1);
    return {std::int32_t(std::lround(inPercent.x * extent)), std::int32_t(std::lround(inPercent.y * extent))};
}

_VXPointF VXBezierCurve::convertPixelsToPercent(_VXPoint inPixel) const
{
    const float extent = float(mSize - 1);
    return {float(inPixel.x) / extent, float(inPixel.y) / extent};
}
