#pragma once

#include <QColor>

#include <algorithm>

/// A colour of eight bits a channel, as a view reads it from the photo it shows. Each channel is kept in 0 to 255.
class VXColor
{
public:
    constexpr VXColor() = default;
    constexpr VXColor(int inRed, int inGreen, int inBlue, int inAlpha = 255)
        : mRed(clamped(inRed))
        , mGreen(clamped(inGreen))
        , mBlue(clamped(inBlue))
        , mAlpha(clamped(inAlpha))
    {
    }

    constexpr int red() const { return mRed; }
    constexpr int green() const { return mGreen; }
    constexpr int blue() const { return mBlue; }
    constexpr int alpha() const { return mAlpha; }
    constexpr void setRed(int inRed) { mRed = clamped(inRed); }
    constexpr void setGreen(int inGreen) { mGreen = clamped(inGreen); }
    constexpr void setBlue(int inBlue) { mBlue = clamped(inBlue); }
    constexpr void setAlpha(int inAlpha) { mAlpha = clamped(inAlpha); }

    QColor toQColor() const { return QColor(mRed, mGreen, mBlue, mAlpha); }

    friend constexpr bool operator==(const VXColor&, const VXColor&) = default;

private:
    static constexpr int clamped(int inValue) { return std::clamp(inValue, 0, 255); }

    int mRed = 0;
    int mGreen = 0;
    int mBlue = 0;
    int mAlpha = 255;
};
