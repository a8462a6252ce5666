#pragma once

#include <vxcore/catalogue/VXExploreKey.h>
#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/controls/base/VeskMimeTypes.h>

#include <QList>

#include <vector>

class QMimeData;

/// Writes and reads the payloads in which catalogue keys and keywords are dragged. Keys travel as a JSON array of their
/// objects, keywords as strings in a QDataStream.
class VXWIDGETS_EXPORT VeskKeyMimeType
{
public:
    static constexpr QLatin1String kVeskMimeTypeId = VeskMimeTypes::kExploreKeys;
    static constexpr QLatin1String kVeskKeywordMimeTypeId = VeskMimeTypes::kKeywords;

    static QByteArray constructMimePayload(const std::vector<VXExploreKey>& inKeys);
    /// False without mime data to write to.
    static bool constructMimePayload(QMimeData* ioMimeData, const std::vector<VXExploreKey>& inKeys);

    /// Any program may be the source of a drag, so a payload that holds anything but valid keys yields none at all.
    static void parseMimePayload(const QByteArray& inPayload, std::vector<VXExploreKey>& outKeys);
    static void parseMimePayload(const QMimeData* inMimeData, std::vector<VXExploreKey>& outKeys);
    /// Leaves out empty keywords, and stops where the stream breaks off.
    static void parseMimeKeywordsPayload(const QMimeData* inMimeData, QList<QString>& outKeywords);
};
