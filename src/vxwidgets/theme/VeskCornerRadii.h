#pragma once

#include <algorithm>

/// The radii of a rectangle's four corners, in logical pixels. Any value will do: zero is a square corner, and a
/// radius too large for its rectangle is reduced when drawing.
class VeskCornerRadii
{
public:
    constexpr VeskCornerRadii(int inRadius = 0)
        : VeskCornerRadii(inRadius, inRadius, inRadius, inRadius)
    {
    }

    constexpr VeskCornerRadii(int inTopLeft, int inTopRight, int inBottomLeft, int inBottomRight)
        : mTopLeft(inTopLeft)
        , mTopRight(inTopRight)
        , mBottomLeft(inBottomLeft)
        , mBottomRight(inBottomRight)
    {
    }

    constexpr int topLeft() const { return mTopLeft; }
    constexpr int topRight() const { return mTopRight; }
    constexpr int bottomLeft() const { return mBottomLeft; }
    constexpr int bottomRight() const { return mBottomRight; }

    constexpr void setTopLeft(int inRadius) { mTopLeft = inRadius; }
    constexpr void setTopRight(int inRadius) { mTopRight = inRadius; }
    constexpr void setBottomLeft(int inRadius) { mBottomLeft = inRadius; }
    constexpr void setBottomRight(int inRadius) { mBottomRight = inRadius; }

    constexpr int maxLeft() const { return std::max(mTopLeft, mBottomLeft); }
    constexpr int maxRight() const { return std::max(mTopRight, mBottomRight); }
    constexpr int maxTop() const { return std::max(mTopLeft, mTopRight); }
    constexpr int maxBottom() const { return std::max(mBottomLeft, mBottomRight); }

    constexpr int minLeft() const { return std::min(mTopLeft, mBottomLeft); }
    constexpr int minRight() const { return std::min(mTopRight, mBottomRight); }
    constexpr int minTop() const { return std::min(mTopLeft, mTopRight); }
    constexpr int minBottom() const { return std::min(mBottomLeft, mBottomRight); }

    friend constexpr bool operator==(const VeskCornerRadii&, const VeskCornerRadii&) = default;

private:
    int mTopLeft;
    int mTopRight;
    int mBottomLeft;
    int mBottomRight;
};
