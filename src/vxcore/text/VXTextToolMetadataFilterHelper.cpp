/*
 * Answers both the list of metadata tags and the display name of a single tag from one fixed
 * table, so that a tag added there appears in both.
 */
#include <vxcore/text/VXTextToolMetadataFilterHelper.h>

#include <QCoreApplication>

#include <array>

namespace {

struct Tag
{
    const char* tag;
    const char* name;
};

// QT_TRANSLATE_NOOP only marks a name for extraction and leaves the English text in the table. Its
// context must match the one passed to translate() below, or no translation is found.
constexpr std::array kTags{
    Tag{"{filename}", QT_TRANSLATE_NOOP("VXTextToolMetadataFilterHelper", "File Name")},
    Tag{"{date}", QT_TRANSLATE_NOOP("VXTextToolMetadataFilterHelper", "Capture Date")},
    Tag{"{camera}", QT_TRANSLATE_NOOP("VXTextToolMetadataFilterHelper", "Camera")},
    Tag{"{lens}", QT_TRANSLATE_NOOP("VXTextToolMetadataFilterHelper", "Lens")},
    Tag{"{exposure}", QT_TRANSLATE_NOOP("VXTextToolMetadataFilterHelper", "Exposure")},
    Tag{"{iso}", QT_TRANSLATE_NOOP("VXTextToolMetadataFilterHelper", "ISO")},
    Tag{"{author}", QT_TRANSLATE_NOOP("VXTextToolMetadataFilterHelper", "Author")},
    Tag{"{copyright}", QT_TRANSLATE_NOOP("VXTextToolMetadataFilterHelper", "Copyright")},
};

} // namespace

QStringList VXTextToolMetadataFilterHelper::getMetadataTags()
{
    QStringList tags;
    for (const Tag& entry : kTags)
        tags << QLatin1String(entry.tag);
    return tags;
}

QString VXTextToolMetadataFilterHelper::friendlyNameForTag(const QString& inTag)
{
    // The match is exact and case-sensitive: "{ISO}" comes back unchanged.
    for (const Tag& entry : kTags)
        if (inTag == QLatin1String(entry.tag))
            return QCoreApplication::translate("VXTextToolMetadataFilterHelper", entry.name);
    return inTag;
}
