#include <vxwidgets/theme/VeskFontPalette.h>

#include <vxcore/platform/VXDpiUtils.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

/// Far above any label, and far below the sizes at which Qt's text metrics overflow.
constexpr int kMaxPointSize = 500;

int weightNamed(const QString& inName)
{
    return std::max(0, QMetaEnum::fromType<QFont::Weight>().keyToValue(inName.toLatin1().constData()));
}

} // namespace

bool VeskFontPalette::loadConfig(const QJsonObject& inConfig)
{
    const QJsonValue rows = inConfig.value(u"font_palette");
    if (!rows.isArray())
        return rows.isUndefined();

    const QJsonArray elements = rows.toArray();
    // Checked whole first, so that a palette that is refused has not changed.
    if (!std::all_of(elements.begin(), elements.end(), [](const QJsonValue& inRow) { return inRow.isObject(); }))
        return false;
    for (const QJsonValue& element : elements) {
        const QJsonObject row = element.toObject();
        const Entry entry{.size = std::clamp(row.value(u"size").toInt(), 0, kMaxPointSize),
                          .weight = weightNamed(row.value(u"weight").toString())};
        if (entry.size > 0 || entry.weight > 0)
            mEntries.insert(row.value(u"group").toString(), row.value(u"role").toString(), entry);
    }
    return true;
}

bool VeskFontPalette::adjustFont(PaletteGroup inGroup, PaletteRole inRole, const QWidget*, QFont& ioFont,
                                 bool inLargest) const
{
    Entry entry;
    if (inLargest)
        entry = largestEntry(inRole);
    else if (const Entry* own = mEntries.resolve(inGroup, inRole))
        entry = *own;

    if (entry.size > 0)
        ioFont.setPointSize(VXDpiUtils::scaleFontPointSize(entry.size + VeskFont::userSelectedFontPointSizeModifier()));
    // Setting a weight makes the font look its face up again, even if the weight is the one that it has.
    const bool hasWeight = ioFont.weight() == entry.weight && (ioFont.resolveMask() & QFont::WeightResolved);
    if (entry.weight > 0 && !hasWeight)
        ioFont.setWeight(QFont::Weight(entry.weight));
    return entry.size > 0 || entry.weight > 0;
}

VeskFontPalette::Entry VeskFontPalette::largestEntry(PaletteRole inRole) const
{
    Entry largest;
    for (const PaletteGroup group : mEntries.kGroups) {
        if (const Entry* entry = mEntries.find(group, inRole))
            largest = {std::max(largest.size, entry->size), std::max(largest.weight, entry->weight)};
    }
    return largest;
}

#include "moc_VeskFontPalette.cpp"
