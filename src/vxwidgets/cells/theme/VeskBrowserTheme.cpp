/*
 * Looks up a browser theme's colours in the application palette and turns its stored settings into
 * JSON and back. The colour getters cache nothing, so each call sees the current palette. One list
 * of keys and fields, forEachStoredField(), drives both toJson() and fromJson(), which keeps
 * writing and reading in step. serialize() and deserialize() wrap these two for callers that hold
 * raw data.
 */
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>

#include <vxwidgets/cells/theme/VeskBrowserThemeFactory.h>
#include <vxwidgets/theme/VeskColorPalette.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QJsonDocument>
#include <QJsonObject>

const QString VeskBrowserTheme::kBrowseGridTargetView = QStringLiteral("browse.grid");
// This text is saved in themes under target_view and compared when colours are chosen, so changing
// it would cut stored themes off from their colours.
const QString VeskBrowserTheme::kPresetBrowserView = QStringLiteral("preset.browser");

namespace {

// Named because fromJson() asks for this key a second time.
constexpr QLatin1String kTintKey("tint_with_color_labels");

// The role comes first here, unlike in the palette's own color(), so that the group can default to
// Normal.
QColor paletteColor(VeskPalette::PaletteRole inRole, VeskPalette::PaletteGroup inGroup = VeskPalette::Normal)
{
    return VeskStyleTheme::instance().colorPalette().color(inGroup, inRole);
}

} // namespace

VeskBrowserTheme::VeskBrowserTheme() = default;
VeskBrowserTheme::~VeskBrowserTheme() = default;

VeskBrowserTheme* VeskBrowserTheme::createDefaultTheme()
{
    return VeskBrowserThemeFactory::createTheme({});
}

// The side labels keep the member default OnHover here, whereas the grid theme of the factory sets
// both to Always.
VeskBrowserTheme* VeskBrowserTheme::createPresetBrowserDefaultTheme()
{
    auto* theme = new VeskBrowserTheme;
    theme->setTargetView(kPresetBrowserView);
    theme->setImplementation(VeskBrowserCellStyle::PresetTile);
    return theme;
}

QColor VeskBrowserTheme::backgroundColor() const
{
    return paletteColor(mTargetView == kPresetBrowserView ? VeskPalette::PresetBrowserBackground
                                                          : VeskPalette::BrowserBackground);
}

QColor VeskBrowserTheme::foregroundColor() const
{
    return paletteColor(mTargetView == kPresetBrowserView ? VeskPalette::PresetBrowserText : VeskPalette::BrowserText);
}

QColor VeskBrowserTheme::selectedColor() const
{
    return paletteColor(VeskPalette::BrowserSelected);
}

QColor VeskBrowserTheme::superSelectedColor() const
{
    return paletteColor(VeskPalette::BrowserSuperSelected);
}

QColor VeskBrowserTheme::expandedStackBackgroundColor() const
{
    return paletteColor(VeskPalette::BrowserExpandedStackBackground);
}

// This goes by the cell style, not by the target view as backgroundColor() does: a PresetTile
// theme gets the highlighted browser background.
QColor VeskBrowserTheme::hoverBackgroundColor() const
{
    const bool isList = mImplementation == VeskBrowserCellStyle::PresetList;
    return paletteColor(isList ? VeskPalette::PresetBrowserListBackground : VeskPalette::BrowserBackground,
                        VeskPalette::Highlighted);
}

// Theme is deduced as const for toJson() and as mutable for fromJson(). The keys are the stored
// format, so a renamed key makes older data read as missing. A new field has to be an enum, a bool
// or a QString unless the visitors in both functions learn its type.
template <typename Theme, typename Visit>
void VeskBrowserTheme::forEachStoredField(Theme& ioTheme, Visit inVisit)
{
    inVisit(QLatin1String("target_view"), ioTheme.mTargetView);
    inVisit(QLatin1String("implementation"), ioTheme.mImplementation);
    inVisit(QLatin1String("size"), ioTheme.mSize);
    inVisit(QLatin1String("fitting"), ioTheme.mFittingType);
    inVisit(QLatin1String("left_label"), ioTheme.mLeftLabel);
    inVisit(QLatin1String("right_label"), ioTheme.mRightLabel);
    inVisit(QLatin1String("bottom_label"), ioTheme.mBottomLabel);
    inVisit(QLatin1String("show_left_label"), ioTheme.mShowLeftLabel);
    inVisit(QLatin1String("show_right_label"), ioTheme.mShowRightLabel);
    inVisit(QLatin1String("show_bottom_label"), ioTheme.mShowBottomLabel);
    inVisit(QLatin1String("show_edit_badges"), ioTheme.mShowEditBadges);
    inVisit(QLatin1String("show_folder_previews"), ioTheme.mShowFolderPreviews);
    inVisit(QLatin1String("show_rotate_arrows"), ioTheme.mShowRotateArrows);
    inVisit(kTintKey, ioTheme.mTintWithColorLabels);
    inVisit(QLatin1String("debug"), ioTheme.mDebug);
}

QJsonObject VeskBrowserTheme::toJson() const
{
    QJsonObject object;
    // Enums are written as their numbers, so PresetTile is stored as 8.
    forEachStoredField(*this, [&]<typename Field>(QLatin1String inKey, const Field& inField) {
        if constexpr (std::is_enum_v<Field>)
            object.insert(inKey, static_cast<int>(inField));
        else
            object.insert(inKey, inField);
    });
    return object;
}

VXErrorStatus VeskBrowserTheme::fromJson(const QJsonObject& inObject)
{
    forEachStoredField(*this, [&]<typename Field>(QLatin1String inKey, Field& outField) {
        const QJsonValue value = inObject.value(inKey);
        // A missing number reads as 0, not as the member's default: without "implementation" the
        // style becomes Rectangle, not None. The cast checks no range, so a number without an
        // enumerator is kept as it is.
        if constexpr (std::is_enum_v<Field>)
            outField = static_cast<Field>(value.toInt());
        else if constexpr (std::is_same_v<Field, bool>)
            outField = value.toBool();
        else
            outField = value.toString();
    });
    // The loop has just set a missing flag to false. Only contains() tells that from a stored
    // false, so this has to follow the loop.
    if (!inObject.contains(kTintKey))
        mTintWithColorLabels = true;
    return kVXSuccess;
}

CFDataRef VeskBrowserTheme::serialize() const
{
    const QByteArray text = QJsonDocument(toJson()).toJson(QJsonDocument::Indented);
    return CFDataCreate(text.constData(), text.size());
}

VXErrorStatus VeskBrowserTheme::deserialize(CFDataRef inData)
{
    if (!inData)
        return kVXErrorBadData;

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(inData->value, &error);
    // An array or a scalar is no theme: read as one, it would reset every field.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return kVXErrorBadData;
    // Any object is accepted: {} succeeds and gives Rectangle, Fit and Large, with the tint on and
    // the other flags off.
    return fromJson(document.object());
}
