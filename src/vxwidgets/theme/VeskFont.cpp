#include <vxwidgets/theme/VeskFont.h>

#include <vxcore/platform/VXDpiUtils.h>
#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/theme/VeskButtonKinds.h>

#include <QFontDatabase>
#include <QResource>
#include <QWidget>

#include <map>
#include <vector>

namespace {

constexpr const char* kFontFiles[] = {
    "PublicSans-Black",        "PublicSans-BlackItalic",     "PublicSans-Bold",        "PublicSans-BoldItalic",
    "PublicSans-ExtraBold",    "PublicSans-ExtraBoldItalic", "PublicSans-ExtraLight",  "PublicSans-ExtraLightItalic",
    "PublicSans-Italic",       "PublicSans-Light",           "PublicSans-LightItalic", "PublicSans-Medium",
    "PublicSans-MediumItalic", "PublicSans-Regular",         "PublicSans-SemiBold",    "PublicSans-SemiBoldItalic",
    "PublicSans-Thin",         "PublicSans-ThinItalic",      "FontAwesome6FreeSolid",
};

int sUserModifier = 0;

struct LoadedFonts
{
    std::vector<int> ids;
    std::map<int, VeskFont> byPointSize;
};

/// Never destroyed, so that a host may unload the fonts from a static of its own at exit, whenever that static goes.
LoadedFonts& loadedFonts()
{
    static auto* const sFonts = new LoadedFonts;
    return *sFonts;
}

/// A face's bytes where the library holds them. Read through a file, each face would be copied first, which costs a
/// host a good part of its start-up; the embedded bytes live as long as the library, longer than any registration.
QByteArray embeddedFontData(const QString& inPath)
{
    const QResource resource(inPath);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size()));
}

bool isTextOnlyButton(const QWidget* inWidget)
{
    using namespace VeskButtonKinds;
    return inWidget->inherits("VeskButton")
           && visualStyle(inWidget->property("buttonStyle").value<ButtonStyle>()) == TextOnlyStyle;
}

bool takesFontFromTheme(const QWidget* inWidget)
{
    return isTextOnlyButton(inWidget) || inWidget->inherits("VeskGroupLabel")
           || inWidget->property(VeskFont::kThemeRoleProperty).isValid();
}

} // namespace

const QString VeskFont::kPublicSansFontFamily = QStringLiteral("Public Sans");

VeskFont::VeskFont()
    : VeskFont(kMain)
{
}

VeskFont::VeskFont(int inPointSize)
    : VeskFont(kPublicSansFontFamily, inPointSize)
{
}

VeskFont::VeskFont(const QString& inFamily, int inPointSize)
    : QFont(inFamily, inPointSize + sUserModifier, QFont::Normal, false)
{
    init();
}

void VeskFont::init()
{
    if (VXQtSysInfo::isWinPlatform())
        setStyleHint(QFont::SansSerif, QFont::PreferDefault);
    else
        setStyleStrategy(StyleStrategy(QFont::PreferAntialias | QFont::PreferQuality));
}

bool VeskFont::loadApplicationFonts()
{
    bool loadedAll = true;
    for (const char* file : kFontFiles) {
        const int id = QFontDatabase::addApplicationFontFromData(
            embeddedFontData(QStringLiteral(":/VXWidgets/Fonts/%1.ttf").arg(QLatin1String(file))));
        if (id < 0)
            loadedAll = false;
        else
            loadedFonts().ids.push_back(id);
    }
    return loadedAll;
}

void VeskFont::unloadApplicationFonts()
{
    for (const int id : loadedFonts().ids)
        QFontDatabase::removeApplicationFont(id);
    loadedFonts() = {};
}

QString VeskFont::getFontFamily()
{
    return kPublicSansFontFamily;
}

QFont VeskFont::glyphFont(int inPointSize)
{
    // The family's solid face, the one with all the icons, is its Black weight.
    return QFont(QStringLiteral("Font Awesome 6 Free"), inPointSize, QFont::Black);
}

int VeskFont::userSelectedFontPointSizeModifier()
{
    return sUserModifier;
}

void VeskFont::setUserSelectedFontPointSizeModifier(int inModifier)
{
    if (inModifier == 0 || inModifier == 2 || inModifier == 4)
        sUserModifier = inModifier;
}

void VeskFont::setFont(const QFont& inFont, QWidget* inRoot)
{
    inRoot->setFont(inFont);
    setFont(inFont, inRoot->findChildren<QWidget*>());
}

void VeskFont::setFont(const QFont& inFont, const QList<QWidget*>& inWidgets)
{
    for (QWidget* widget : inWidgets) {
        if (!takesFontFromTheme(widget))
            widget->setFont(inFont);
    }
}

int VeskFont::userSize(int inBaseSize)
{
    return fixedSize(inBaseSize + sUserModifier);
}

int VeskFont::fixedSize(int inBaseSize)
{
    return VXDpiUtils::scaleFontPointSize(inBaseSize);
}

const QFont& VeskFont::getFontImpl(int inPointSize)
{
    // The size is final, and the constructor is going to add the modifier.
    return loadedFonts().byPointSize.try_emplace(inPointSize, inPointSize - sUserModifier).first->second;
}
