#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

/// The path of an embedded theme file, or an empty one if there is none of that name.
QString embeddedFile(const QString& inName)
{
    const QString path = QStringLiteral(":/VXWidgets/Themes/%1.json").arg(inName);
    return QFile::exists(path) ? path : QString();
}

enum class Need { Required, Optional };

/// A file's top-level object, or nothing if it is not usable. An optional file that cannot be opened counts as empty.
std::optional<QJsonObject> readLayer(const QString& inPath, Need inNeed)
{
    QFile file(inPath);
    if (inPath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return inNeed == Need::Optional ? std::optional(QJsonObject()) : std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

QJsonObject overlaid(QJsonObject inTarget, const QJsonObject& inSource)
{
    if (inTarget.isEmpty())
        return inSource;
    for (auto entry = inSource.begin(); entry != inSource.end(); ++entry)
        inTarget.insert(entry.key(), entry.value());
    return inTarget;
}

/// Like overlaid(), but a group that both sides have is overlaid key by key in place of being replaced.
QJsonObject overlaidByGroup(QJsonObject inTarget, const QJsonObject& inSource)
{
    for (auto entry = inSource.begin(); entry != inSource.end(); ++entry) {
        if (entry->isObject())
            inTarget.insert(entry.key(), overlaid(inTarget.value(entry.key()).toObject(), entry->toObject()));
        else
            inTarget.insert(entry.key(), entry.value());
    }
    return inTarget;
}

} // namespace

VeskStyleTheme& VeskStyleTheme::globalTheme()
{
    static VeskStyleTheme theme;
    return theme;
}

const VeskStyleTheme& VeskStyleTheme::instance()
{
    return globalTheme();
}

bool VeskStyleTheme::loadGlobalConfig(const QString& inTheme, const QString& inVariant)
{
    const QString base = QStringLiteral("base");
    const QString theme = inTheme == base || embeddedFile(inTheme).isEmpty() ? QStringLiteral("dark") : inTheme;
    QString variantFile = embeddedFile(theme + u'_' + inVariant);
    if (variantFile.isEmpty())
        variantFile = embeddedFile(inVariant);

    if (!globalTheme().loadConfig(embeddedFile(base), embeddedFile(theme), variantFile))
        return false;
    globalTheme().mIconPalette.invalidatePixmapCache();
    return true;
}

bool VeskStyleTheme::loadConfig(const QString& inBaseFile, const QString& inThemeFile, const QString& inVariantFile)
{
    auto config = readLayer(inBaseFile, Need::Required);
    const auto theme = readLayer(inThemeFile, inThemeFile.isEmpty() ? Need::Optional : Need::Required);
    const auto variant = readLayer(inVariantFile, Need::Optional);
    if (!config || !theme || !variant)
        return false;

    for (const QJsonObject& layer : {*theme, *variant}) {
        if (!layer.isEmpty())
            mergeConfigImpl(*config, layer);
    }
    // Both palettes are read into copies and put in place together, so that a refused file changes nothing.
    VeskColorPalette colors = mColorPalette;
    VeskFontPalette fonts = mFontPalette;
    if (!colors.loadConfig(*config) || !fonts.loadConfig(*config))
        return false;
    mColorPalette = std::move(colors);
    mFontPalette = std::move(fonts);
    mMetrics.loadConfig(*config);
    return true;
}

bool VeskStyleTheme::mergeConfigImpl(QJsonObject& ioTarget, const QJsonObject& inSource)
{
    // Rows are applied in order, so appending is enough to override.
    constexpr QStringView kRows = u"color_palette";
    QJsonArray rows = ioTarget.take(kRows).toArray();
    const QJsonArray overrides = inSource.value(kRows).toArray();
    for (const QJsonValue& row : overrides)
        rows.append(row);
    ioTarget.insert(kRows, rows);

    const auto merge = [&](QStringView inKey, auto inOverlay) {
        ioTarget.insert(inKey, inOverlay(ioTarget.value(inKey).toObject(), inSource.value(inKey).toObject()));
    };
    merge(u"color_aliases", overlaid);
    merge(u"style_metrics", overlaidByGroup);
    merge(u"color_adjustments", overlaidByGroup);
    return true;
}

void VeskStyleTheme::saveConfigImpl(const QString& inPath) const
{
    QSaveFile file(inPath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QJsonObject config;
    mColorPalette.saveConfig(config);
    file.write(QJsonDocument(config).toJson(QJsonDocument::Indented));
    // commit() overlooks a failure of its own flush.
    if (file.flush())
        file.commit();
}
