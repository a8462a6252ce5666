#pragma once

#include <vxwidgets/theme/VeskPaletteTable.h>

#include <QBrush>
#include <QPalette>

class QJsonObject;
class QJsonValue;
class QWidget;

/// The theme's brush for each group and role. Ask VeskStyleTheme::colorPalette() at the moment of painting, so that a
/// change of theme reaches you. A pair that the theme lacks is solid red, which nobody can overlook.
class VXWIDGETS_EXPORT VeskColorPalette : public VeskPalette
{
    Q_GADGET

public:
    /// Applies the rows of "color_palette" in order, over what is already here. A row without a usable colour is
    /// skipped. False, with nothing changed, if there is no such array or an element of it is not an object.
    bool loadConfig(const QJsonObject& inConfig);
    /// Adds every entry to "color_palette", each with an alias of its own in "color_aliases".
    bool saveConfig(QJsonObject& ioConfig) const;

    /// Whether the pair has an entry of its own.
    bool contains(PaletteGroup inGroup, PaletteRole inRole) const { return mBrushes.find(inGroup, inRole); }

    QBrush brush(PaletteGroup inGroup, PaletteRole inRole) const;
    QColor color(PaletteGroup inGroup, PaletteRole inRole) const;

    /// The theme's entry, unless inPalette differs from the application's palette in inColorRole: then that wins.
    QBrush brush(PaletteGroup inGroup, PaletteRole inRole, QPalette::ColorRole inColorRole,
                 const QPalette& inPalette) const;
    QColor color(PaletteGroup inGroup, PaletteRole inRole, QPalette::ColorRole inColorRole,
                 const QPalette& inPalette) const;

    void setBrush(PaletteGroup inGroup, PaletteRole inRole, const QBrush& inBrush);
    void setColor(PaletteGroup inGroup, PaletteRole inRole, const QColor& inColor);

    /// Copies a role's colours into one colour role of ioPalette. If ioPalette already differs there from the palette
    /// of inWidget (which may be null), somebody chose that colour, and it stays.
    void adjustPalette(PaletteGroup inGroup, PaletteRole inRole, QPalette::ColorRole inColorRole,
                       const QWidget* inWidget, QPalette& ioPalette) const;

private:
    static QColor lookupColor(const QJsonObject& inAliases, const QJsonValue& inValue);
    std::pair<QString, QJsonValue> aliasAndColor(PaletteGroup inGroup, PaletteRole inRole,
                                                 const QString& inAlias) const;

    VeskPaletteTable<QBrush> mBrushes;
};
