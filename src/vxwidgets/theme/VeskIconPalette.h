#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QIcon>
#include <QObject>

/// Recolours icons as they are painted, so that one white shape serves every theme and state.
class VXWIDGETS_EXPORT VeskIconPalette
{
    Q_GADGET

public:
    /// Says for each QIcon::State and QIcon::Mode which colour the icon takes. Foreground wins over Alternate.
    enum IconTinting {
        IconTintingOnNormalNone = 1 << 0,
        IconTintingOnDisabledNone = 1 << 1,
        IconTintingOnActiveNone = 1 << 2,
        IconTintingOnSelectedNone = 1 << 3,
        IconTintingOffNormalNone = 1 << 4,
        IconTintingOffDisabledNone = 1 << 5,
        IconTintingOffActiveNone = 1 << 6,
        IconTintingOffSelectedNone = 1 << 7,

        IconTintingOnNormalForeground = 1 << 8,
        IconTintingOnDisabledForeground = 1 << 9,
        IconTintingOnActiveForeground = 1 << 10,
        IconTintingOnSelectedForeground = 1 << 11,
        IconTintingOffNormalForeground = 1 << 12,
        IconTintingOffDisabledForeground = 1 << 13,
        IconTintingOffActiveForeground = 1 << 14,
        IconTintingOffSelectedForeground = 1 << 15,

        IconTintingOnNormalAlternate = 1 << 16,
        IconTintingOnDisabledAlternate = 1 << 17,
        IconTintingOnActiveAlternate = 1 << 18,
        IconTintingOnSelectedAlternate = 1 << 19,
        IconTintingOffNormalAlternate = 1 << 20,
        IconTintingOffDisabledAlternate = 1 << 21,
        IconTintingOffActiveAlternate = 1 << 22,
        IconTintingOffSelectedAlternate = 1 << 23,

        IconTintingNone = 0x0000F0,
        IconTintingOnForeground = 0x000F00,
        IconTintingOffForeground = 0x00F000,
        IconTintingOnAlternate = 0x0F0000,
        IconTintingOffAlternate = 0xF00000,
        IconTintingForeground = IconTintingOnForeground | IconTintingOffForeground,
        IconTintingAlternate = IconTintingOnAlternate | IconTintingOffAlternate,
        IconTintingOnAlternateOffForeground = IconTintingOnAlternate | IconTintingOffForeground,
        IconTintingNormalForeground = IconTintingOnNormalForeground | IconTintingOffNormalForeground,
        IconTintingSelectedAlternate = IconTintingOnSelectedAlternate | IconTintingOffSelectedAlternate,
        IconTintingDisabledForeground = IconTintingOnDisabledForeground | IconTintingOffDisabledForeground,
    };
    Q_DECLARE_FLAGS(IconTintings, IconTinting)
    Q_FLAG(IconTintings)

    /// The icon's pixmap in the colour that inTintings chooses, or as it is if they choose none or an invalid one.
    /// Only the icon's alpha survives tinting. Results are kept in QPixmapCache.
    QPixmap tintPixmap(const QIcon& inIcon, const QSize& inSize, double inPixelRatio, QIcon::Mode inMode,
                       QIcon::State inState, IconTintings inTintings, const QColor& inForeground,
                       const QColor& inAlternate) const;

    /// Empties the whole of QPixmapCache, where Qt's styles keep their coloured pieces too.
    void invalidatePixmapCache() const;

private:
    static QString cacheKey(const QIcon& inIcon, const QSize& inSize, double inPixelRatio, QIcon::Mode inMode,
                            QIcon::State inState);
    static QString cacheKey(const QIcon& inIcon, const QSize& inSize, double inPixelRatio, QIcon::Mode inMode,
                            QIcon::State inState, const QColor& inTint);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VeskIconPalette::IconTintings)
