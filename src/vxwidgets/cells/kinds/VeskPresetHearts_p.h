#pragma once

#include <vxwidgets/theme/VXWidgetsImages.h>

#include <QImage>

/// The heart that preset tiles and rows show for a favourite, or for any other preset. Both are of one size.
inline const QImage& presetHeart(bool inFavorite)
{
    static const QImage sLike = VXWidgetsLoadImage(QStringLiteral(":/VXWidgets/KVR/PresetThumbLikeShadow.png"));
    static const QImage sUnlike = VXWidgetsLoadImage(QStringLiteral(":/VXWidgets/KVR/PresetThumbUnlikeShadow.png"));
    return inFavorite ? sLike : sUnlike;
}
