/*
 * Reads theme colours from JSON into mBrushes, writes them back, and answers lookups by group and
 * role. Loading resolves each row with lookupColor(), and saving goes the other way through
 * aliasAndColor(), with a generated alias for each entry. The plain brush() and color() answer a
 * failed lookup with red, the overloads that take a QPalette let a widget's own colour win, and
 * adjustPalette() writes stored entries into a QPalette.
 */
#include <vxwidgets/theme/VeskColorPalette.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QWidget>

#include <algorithm>

namespace {

constexpr QLatin1String kRowsKey("color_palette");
constexpr QLatin1String kAliasesKey("color_aliases");
constexpr QLatin1String kGroupKey("group");
constexpr QLatin1String kRoleKey("role");
constexpr QLatin1String kColorKey("color");

constexpr Qt::GlobalColor kMissingColor = Qt::red;
constexpr int kChannelMax = 255;

QPalette::ColorGroup colorGroup(VeskPalette::PaletteGroup inGroup)
{
    // Groups other than Disabled share the active colours, so comparisons with a QPalette can't
    // tell them apart.
    return inGroup == VeskPalette::Disabled ? QPalette::Disabled : QPalette::Active;
}

QColor colorFromChannels(int inRed, int inGreen, int inBlue, int inAlpha = kChannelMax)
{
    const auto inRange = [](int inChannel) { return inChannel >= 0 && inChannel <= kChannelMax; };
    // QColor would refuse the others too, but with a warning.
    return std::ranges::all_of(std::array{inRed, inGreen, inBlue, inAlpha}, inRange)
               ? QColor(inRed, inGreen, inBlue, inAlpha)
               : QColor();
}

/// Hands over a stored brush where it can: making a new one allocates, and this runs for every label painted.
QBrush solid(const QBrush& inBrush)
{
    // A brush of any other style, such as a pattern, is reduced to its plain colour.
    return inBrush.style() == Qt::SolidPattern ? inBrush : QBrush(inBrush.color());
}

template <typename Enum>
QString nameOf(Enum inValue)
{
    // A value without an enumerator has a null key, which becomes an empty string here.
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(inValue));
}

} // namespace

bool VeskColorPalette::loadConfig(const QJsonObject& inConfig)
{
    const QJsonValue rows = inConfig.value(kRowsKey);
    if (!rows.isArray())
        return false;

    // Without an alias table this is an empty object, and rows that give their colour by name then
    // find none.
    const QJsonObject aliases = inConfig.value(kAliasesKey).toObject();
    const QJsonArray elements = rows.toArray();
    // Checked whole first, so that a palette that is refused has not changed.
    if (!std::all_of(elements.begin(), elements.end(), [](const QJsonValue& inRow) { return inRow.isObject(); }))
        return false;
    // Nothing is cleared first, so a second configuration is laid over the entries of the first.
    for (const QJsonValue& element : elements) {
        const QJsonObject row = element.toObject();
        // A colour that is unknown, malformed or out of range costs only its own row; the load
        // still succeeds.
        if (const QColor color = lookupColor(aliases, row.value(kColorKey)); color.isValid())
            mBrushes.insert(row.value(kGroupKey).toString(), row.value(kRoleKey).toString(), color);
    }
    return true;
}

bool VeskColorPalette::saveConfig(QJsonObject& ioConfig) const
{
    // Rows already in ioConfig are kept and new ones appended, while an alias of the same name is
    // overwritten. Pass an object without these keys to get this palette alone.
    QJsonArray rows = ioConfig.value(kRowsKey).toArray();
    QJsonObject aliases = ioConfig.value(kAliasesKey).toObject();

    for (int index = 0; index < kRoleCount; ++index) {
        const auto role = PaletteRole(index);
        for (const PaletteGroup group : mBrushes.kGroups) {
            // color() has an answer even where nothing is stored, red at worst, so without this
            // check such pairs would be saved as if they had been set.
            if (!contains(group, role))
                continue;
            // Role and group both go into the alias, so that entries don't overwrite each other's
            // channels. A role named Text in the group Disabled would give "TextDisabledColor".
            const auto [alias, channels] =
                aliasAndColor(group, role, nameOf(role) + nameOf(group) + QLatin1String("Color"));
            aliases.insert(alias, channels);
            rows.append(QJsonObject{{kRoleKey, nameOf(role)}, {kGroupKey, nameOf(group)}, {kColorKey, alias}});
        }
    }

    ioConfig.insert(kRowsKey, rows);
    ioConfig.insert(kAliasesKey, aliases);
    return true;
}

QBrush VeskColorPalette::brush(PaletteGroup inGroup, PaletteRole inRole) const
{
    const QBrush* entry = mBrushes.resolve(inGroup, inRole);
    return entry ? *entry : QBrush(kMissingColor);
}

QColor VeskColorPalette::color(PaletteGroup inGroup, PaletteRole inRole) const
{
    const QBrush* entry = mBrushes.resolve(inGroup, inRole);
    return entry ? entry->color() : QColor(kMissingColor);
}

QBrush VeskColorPalette::brush(PaletteGroup inGroup, PaletteRole inRole, QPalette::ColorRole inColorRole,
                               const QPalette& inPalette) const
{
    const QPalette::ColorGroup group = colorGroup(inGroup);
    const QBrush& own = inPalette.brush(group, inColorRole);
    // A brush counts as the widget's own only if it differs from the application's. One
    // deliberately set to the application's brush can't be told apart and gives way to the theme.
    return own == QGuiApplication::palette().brush(group, inColorRole) ? brush(inGroup, inRole) : own;
}

QColor VeskColorPalette::color(PaletteGroup inGroup, PaletteRole inRole, QPalette::ColorRole inColorRole,
                               const QPalette& inPalette) const
{
    return brush(inGroup, inRole, inColorRole, inPalette).color();
}

void VeskColorPalette::setBrush(PaletteGroup inGroup, PaletteRole inRole, const QBrush& inBrush)
{
    mBrushes.insert(inGroup, inRole, inBrush);
}

void VeskColorPalette::setColor(PaletteGroup inGroup, PaletteRole inRole, const QColor& inColor)
{
    // The colour converts to a solid brush, which solid() can later hand over without making a new
    // one.
    setBrush(inGroup, inRole, inColor);
}

void VeskColorPalette::adjustPalette(PaletteGroup inGroup, PaletteRole inRole, QPalette::ColorRole inColorRole,
                                     const QWidget* inWidget, QPalette& ioPalette) const
{
    const QPalette::ColorGroup group = colorGroup(inGroup);
    // A colour that already differs from the widget's palette has been changed by someone else and
    // is left alone, in all three groups. Without a widget there is nothing to compare, and the
    // theme's colours are applied.
    if (inWidget && ioPalette.color(group, inColorRole) != inWidget->palette().color(group, inColorRole))
        return;

    // A disabled brush must not reach the active colours, so for Disabled the search goes straight
    // to Normal. Where find() gives null for both, ioPalette keeps what it has instead of turning
    // red.
    const QBrush* active = inGroup == Disabled ? nullptr : mBrushes.find(inGroup, inRole);
    if (!active)
        active = mBrushes.find(Normal, inRole);
    if (active) {
        ioPalette.setBrush(QPalette::Active, inColorRole, solid(*active));
        // Inactive gets the same brush as Active, so the colour does not change when the window
        // loses focus.
        ioPalette.setBrush(QPalette::Inactive, inColorRole, solid(*active));
    }
    // This runs whichever group was asked for, so one call prepares the widget for being disabled
    // later.
    if (const QBrush* disabled = mBrushes.find(Disabled, inRole))
        ioPalette.setBrush(QPalette::Disabled, inColorRole, solid(*disabled));
}

QColor VeskColorPalette::lookupColor(const QJsonObject& inAliases, const QJsonValue& inValue)
{
    // A string is looked up as an alias, one level deep, and an array is taken as the channels
    // themselves. An unknown alias or a value of another type ends as an empty array.
    const QJsonArray channels = (inValue.isString() ? inAliases.value(inValue.toString()) : inValue).toArray();
    // An entry that is not a whole number reads as 0, so [255, "x", 0] is taken as 255, 0, 0.
    const auto channel = [&](int inIndex) { return channels.at(inIndex).toInt(); };

    switch (channels.size()) {
    case 0:
    // Two channels fit neither grey nor RGB, so the result is invalid, as for an empty array.
    case 2:
        return {};
    // A single channel is an opaque grey: [43] becomes 43, 43, 43.
    case 1:
        return colorFromChannels(channel(0), channel(0), channel(0));
    case 3:
        return colorFromChannels(channel(0), channel(1), channel(2));
    // The fourth channel is alpha, and any after it are ignored.
    default:
        return colorFromChannels(channel(0), channel(1), channel(2), channel(3));
    }
}

std::pair<QString, QJsonValue> VeskColorPalette::aliasAndColor(PaletteGroup inGroup, PaletteRole inRole,
                                                               const QString& inAlias) const
{
    const QColor value = color(inGroup, inRole);
    QJsonArray channels{value.red(), value.green(), value.blue()};
    // Opaque colours are saved with three channels, which lookupColor() reads back with full
    // alpha; 10, 20, 30 at alpha 128 is saved as [10, 20, 30, 128].
    if (value.alpha() != kChannelMax)
        channels.append(value.alpha());
    return {inAlias, channels};
}

#include "moc_VeskColorPalette.cpp"
