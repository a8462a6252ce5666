#pragma once

#include <vxwidgets/theme/VeskCornerRadii.h>

#include <QRect>
#include <QVariant>
#include <QWidget>

#include <algorithm>

/// The rectangle from which to take the end radii of a pill-shaped control that is being measured.
///
/// A size hint is asked for before the widget is laid out, while its rectangle is still arbitrary, so the radii must
/// come from the height that it is about to get.
inline QRect pillRectForMeasuring(const QRect& inCurrent, int inNaturalHeight, const QWidget* inWidget)
{
    if (!inWidget)
        return inCurrent;
    const int height = std::max(inWidget->minimumHeight(), std::min(inNaturalHeight, inWidget->maximumHeight()));
    return {0, 0, height, height};
}

/// The radii that one line of text across the middle of a pill-shaped control keeps clear of, when the control measures
/// `inNaturalHeight` and may be laid out taller. A taller pill rounds its ends further out, but at its middle their
/// curve comes no nearer to the text than at the measured height, so a text field there keeps the room that it has at
/// the size hint instead of losing it all to the ends.
inline VeskCornerRadii radiiAtMiddleLine(const VeskCornerRadii& inRadii, int inNaturalHeight)
{
    const int most = std::max(0, inNaturalHeight / 2);
    return {std::min(inRadii.topLeft(), most), std::min(inRadii.topRight(), most), std::min(inRadii.bottomLeft(), most),
            std::min(inRadii.bottomRight(), most)};
}

/// A text field inside `inRect` from `inLeft` up to `inRight`, at the rectangle's height. It is never of negative
/// width: where the ends of a small control overlap, it has none.
inline QRect fieldBetween(const QRect& inRect, int inLeft, int inRight)
{
    const int right = std::max(inRight, inRect.left() - 1);
    return {QPoint(std::min(inLeft, right + 1), inRect.top()), QPoint(right, inRect.bottom())};
}

/// The widget's own instance of a cache of costly measurements, created at first use and deleted with the widget.
/// `Cache` is a QObject that is constructed from the widget and names a dynamic property, `kProperty`, to be kept in.
template <typename Cache, typename Widget>
Cache& cacheOf(const Widget& inWidget)
{
    auto* cache = static_cast<Cache*>(qvariant_cast<QObject*>(inWidget.property(Cache::kProperty)));
    if (!cache) {
        auto& owner = const_cast<Widget&>(inWidget);
        cache = new Cache(owner);
        owner.setProperty(Cache::kProperty, QVariant::fromValue<QObject*>(cache));
    }
    return *cache;
}
