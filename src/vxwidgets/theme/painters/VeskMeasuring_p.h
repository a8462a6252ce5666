#pragma once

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
