#pragma once

#include <QPointF>
#include <QRectF>

#include <cmath>
#include <cstdint>

/// The plain points, rectangles and vectors of the core's C interface. They are trivially copyable, hold floats where
/// the core computes in floats, and convert to Qt's types where widgets need them.

/// A point of whole pixels.
struct _VXPoint
{
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const _VXPoint&, const _VXPoint&) = default;
    QPoint toQPoint() const { return {x, y}; }
};

/// A point in floats: pixels, or a fraction of a square.
struct _VXPointF
{
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const _VXPointF&, const _VXPointF&) = default;
    QPointF toQPointF() const { return {x, y}; }
};

/// A rectangle in floats, from its top-left corner.
struct _VXRectF
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    QRectF toQRectF() const { return {x, y, width, height}; }
};

/// Four floats: a colour (red, green, blue, alpha) or a homogeneous point.
struct _VXVec4F
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    friend bool operator==(const _VXVec4F&, const _VXVec4F&) = default;
};

inline _VXRectF VXRectFMake(float inX, float inY, float inWidth, float inHeight)
{
    return {inX, inY, inWidth, inHeight};
}

/// Exact comparison: a rectangle that moved by any amount is another rectangle.
inline bool VXRectFEqual(const _VXRectF& inA, const _VXRectF& inB)
{
    return inA.x == inB.x && inA.y == inB.y && inA.width == inB.width && inA.height == inB.height;
}

/// The smallest rectangle of whole pixels that covers the given one, so that a texture of that extent holds every
/// pixel the rectangle touches.
inline _VXRectF VXRectFToVXRectFISQ(const _VXRectF& inRect)
{
    const float left = std::floor(inRect.x);
    const float top = std::floor(inRect.y);
    const float right = std::ceil(inRect.x + inRect.width);
    const float bottom = std::ceil(inRect.y + inRect.height);
    return {left, top, right - left, bottom - top};
}

inline _VXVec4F VXVec4FMake(float inX, float inY, float inZ, float inW)
{
    return {inX, inY, inZ, inW};
}
