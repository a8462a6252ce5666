/*
 * Converts keys to and from the bytes of a drag, and reads dragged keywords. The overloads that
 * take mime data only fetch or store the bytes and leave the format to the others. Each parser
 * clears its output first, so a caller's earlier contents never survive.
 */
#include <vxwidgets/services/events/VeskKeyMimeType.h>

#include <QDataStream>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

QByteArray VeskKeyMimeType::constructMimePayload(const std::vector<VXExploreKey>& inKeys)
{
    QJsonArray array;
    for (const VXExploreKey& key : inKeys)
        array.append(key.toJsonObject());
    return QJsonDocument(array).toJson();
}

bool VeskKeyMimeType::constructMimePayload(QMimeData* ioMimeData, const std::vector<VXExploreKey>& inKeys)
{
    if (!ioMimeData)
        return false;
    ioMimeData->setData(kVeskMimeTypeId, constructMimePayload(inKeys));
    return true;
}

void VeskKeyMimeType::parseMimePayload(const QByteArray& inPayload, std::vector<VXExploreKey>& outKeys)
{
    // Malformed JSON, or a top level that is not an array, gives an empty array and so no keys.
    const QJsonArray array = QJsonDocument::fromJson(inPayload).array();
    outKeys.clear();
    outKeys.reserve(array.size());
    for (const QJsonValue& element : array) {
        // If the second of three elements is invalid, the first is dropped too and the third is
        // never read.
        if (!outKeys.emplace_back(VXExploreKey::fromJson(element.toObject())).isValid()) {
            outKeys.clear();
            return;
        }
    }
}

void VeskKeyMimeType::parseMimePayload(const QMimeData* inMimeData, std::vector<VXExploreKey>& outKeys)
{
    parseMimePayload(inMimeData ? inMimeData->data(kVeskMimeTypeId) : QByteArray(), outKeys);
}

void VeskKeyMimeType::parseMimeKeywordsPayload(const QMimeData* inMimeData, QList<QString>& outKeywords)
{
    outKeywords.clear();
    if (!inMimeData)
        return;
    QDataStream stream(inMimeData->data(kVeskKeywordMimeTypeId));
    while (!stream.atEnd() && stream.status() == QDataStream::Ok) {
        QString keyword;
        // A read that fails leaves the keyword empty, so a cut-off tail adds nothing.
        stream >> keyword;
        if (!keyword.isEmpty())
            outKeywords.append(keyword);
    }
}
