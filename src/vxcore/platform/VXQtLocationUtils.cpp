/*
 * Tests a position by trying each possible split into latitude and longitude, then matching both
 * halves against one pattern and checking their ranges.
 */
#include <vxcore/platform/VXQtLocationUtils.h>

#include <QRegularExpression>

namespace {

constexpr double kMaxLatitude = 90;
constexpr double kMaxLongitude = 180;
constexpr double kMinutesPerDegree = 60;
// Far beyond any real position; it bounds the search for the place where the longitude starts.
constexpr qsizetype kMaxLength = 128;

bool isCoordinate(const QString& inText, QStringView inCompassLetters, double inLimit)
{
    // The possessive quantifiers take a number whole. Otherwise "455'" could be split to match as
    // 45 degrees and 5 minutes.
    static const QRegularExpression kCoordinate(
        QRegularExpression::anchoredPattern(QStringLiteral(R"((?:(?<sign>[+-])|(?<before>[NSEW])\s*)?)"
                                                           R"((?<degrees>%1)(?:\s*[°º])?)"
                                                           R"((?:\s*(?<minutes>%1)(?:\s*['′’])?)"
                                                           R"((?:\s*(?<seconds>%1)(?:\s*(?:["″”]|''))?)?)?)"
                                                           R"(\s*(?<after>[NSEW])?)")
                                                .arg(QStringLiteral(R"([0-9]++(?:\.[0-9]++)?+)"))));

    const QRegularExpressionMatch match = kCoordinate.match(inText.trimmed().toUpper());
    if (!match.hasMatch())
        return false;

    const QString letters = match.captured(u"before") + match.captured(u"after");
    // Allows one sign or one letter, not both or two. Without a letter the text is empty, which
    // contains() accepts.
    if (letters.size() + match.capturedLength(u"sign") > 1 || !inCompassLetters.contains(letters))
        return false;

    // Only the last of the three numbers may have a fraction.
    const QString degrees = match.captured(u"degrees");
    const QString minutes = match.captured(u"minutes");
    const QString seconds = match.captured(u"seconds");
    if ((degrees.contains(u'.') && !minutes.isEmpty()) || (minutes.contains(u'.') && !seconds.isEmpty()))
        return false;

    // For 45°31'23.2" this gives about 31.387 minutes, thus 45.5231 degrees. The limit applies to
    // the sum, so 90°0'1" fails as a latitude.
    const double allMinutes = minutes.toDouble() + seconds.toDouble() / kMinutesPerDegree;
    return minutes.toDouble() < kMinutesPerDegree && seconds.toDouble() < kMinutesPerDegree
           && degrees.toDouble() + allMinutes / kMinutesPerDegree <= inLimit;
}

} // namespace

bool VXQtLocationUtils::isValidGpsValue(const QString& inText)
{
    if (inText.size() > kMaxLength)
        return false;

    // Blanks separate the two coordinates as well as their parts, so each separator is tried in turn.
    for (qsizetype i = 0; i < inText.size(); ++i) {
        // In "N 45 31.39, W 122 40.59" the split after "N 45" fails because the rest is no
        // longitude; the one at the comma succeeds. Blanks left around a half are trimmed by
        // isCoordinate().
        if ((inText[i] == u',' || inText[i].isSpace()) && isCoordinate(inText.first(i), u"NS", kMaxLatitude)
            && isCoordinate(inText.sliced(i + 1), u"EW", kMaxLongitude))
            return true;
    }
    return false;
}
