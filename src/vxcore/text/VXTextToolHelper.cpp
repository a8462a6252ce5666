/*
 * Translates between Qt's character and block formats and the text tool's properties, and rewrites
 * formats across a whole QTextDocument for opacity, colour conversion and font scaling. The
 * document-wide operations pass a visitor to walkDocumentContents, which gives it a copy of each
 * format and writes back those for which it returns true. Scaling keeps its history in user
 * properties on the formats themselves, so repeated calls work from the original size. The
 * remaining functions fill a style sheet template and check line heights.
 */
#include <vxcore/imaging/VXQtImageUtils.h>
#include <vxcore/text/VXTextToolHelper.h>

#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <vector>

namespace {

// What a scaled format remembers: the size it had before the first scaling, the product of the factors since, and
// the size that scaling wrote. A size that differs from the written one was set since, and starts afresh.
constexpr int kUnscaledSize = QTextFormat::UserProperty + 0x5401;
constexpr int kScaleProduct = QTextFormat::UserProperty + 0x5402;
constexpr int kScaledSize = QTextFormat::UserProperty + 0x5403;

// Factors arrive as floats, so a round trip lands within float precision of 1.
constexpr double kSameScale = 1e-6;

// Falls back to the document's default font when the format sets no size. The result is -1 if that
// font is sized in pixels, which scaleFormat turns away.
double formatPointSize(const QTextCharFormat& inFormat, const QTextDocument& inDocument)
{
    if (inFormat.hasProperty(QTextFormat::FontPointSize))
        return inFormat.fontPointSize();
    return inDocument.defaultFont().pointSizeF();
}

bool scaleFormat(QTextCharFormat& ioFormat, double inFactor, const QTextDocument& inDocument)
{
    const double current = formatPointSize(ioFormat, inDocument);
    if (current <= 0)
        return false;
    double unscaled = current;
    double product = inFactor;
    // Exact comparison is sound here because the same double was written as both font size and
    // record. If 24 has since been set to 30, the record no longer matches and 30 becomes the new
    // unscaled size.
    if (ioFormat.hasProperty(kScaledSize) && ioFormat.doubleProperty(kScaledSize) == current) {
        unscaled = ioFormat.doubleProperty(kUnscaledSize);
        product = ioFormat.doubleProperty(kScaleProduct) * inFactor;
    }
    if (std::abs(product - 1.0) < kSameScale) {
        ioFormat.setFontPointSize(unscaled);
        ioFormat.clearProperty(kUnscaledSize);
        ioFormat.clearProperty(kScaleProduct);
        ioFormat.clearProperty(kScaledSize);
        return true;
    }
    const double scaled = unscaled * product;
    ioFormat.setFontPointSize(scaled);
    ioFormat.setProperty(kUnscaledSize, unscaled);
    ioFormat.setProperty(kScaleProduct, product);
    ioFormat.setProperty(kScaledSize, scaled);
    return true;
}

// Converts foreground colours only; a format that sets none is left without one. The cache key and
// the colour passed to inConvert leave out alpha, so runs that differ only in opacity share one
// conversion.
void convertColors(QTextDocument* ioDocument, QColor (*inConvert)(const QColor&))
{
    // The conversion goes through a colour transform, so each distinct colour is converted once.
    QHash<QRgb, QColor> converted;
    auto convert = [&](QTextCharFormat& ioFormat) {
        if (!ioFormat.hasProperty(QTextFormat::ForegroundBrush))
            return false;
        const QColor color = ioFormat.foreground().color();
        auto found = converted.find(color.rgb());
        if (found == converted.end())
            found = converted.insert(color.rgb(), inConvert(QColor(color.rgb())));
        QColor result = *found;
        // The conversion was given an opaque colour, so the run's own alpha has to be put back.
        result.setAlphaF(color.alphaF());
        // Reporting no change keeps the walk from writing this format.
        if (result == color)
            return false;
        ioFormat.setForeground(result);
        return true;
    };
    VXTextToolHelper::walkDocumentContents(ioDocument, nullptr, convert, {});
}

const char* cssAlignment(std::int32_t inAlignment)
{
    switch (inAlignment) {
    case kTextToolAlignCenter:
        return "center";
    case kTextToolAlignRight:
        return "right";
    default:
        return "left";
    }
}

// Makes a quoted CSS string. Backslashes are escaped first, since otherwise those added before
// quotes would be doubled: A"B becomes "A\"B". A line feed becomes a space because a CSS string
// cannot hold a raw one.
QString quotedFamily(const QString& inFamily)
{
    QString escaped = inFamily;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    escaped.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

} // namespace

void VXTextToolHelper::qTextCharPropertiesToTextToolProperties(const QTextCharFormat& inCharFormat,
                                                               const QTextBlockFormat& inBlockFormat,
                                                               float inMagnification, float inDevicePixelRatio,
                                                               VXTextToolUiProperties& outProperties)
{
    // Zero, negative and NaN values count as 1, which also keeps the division below defined.
    const float magnification = inMagnification > 0 ? inMagnification : 1.0f;
    const float ratio = inDevicePixelRatio > 0 ? inDevicePixelRatio : 1.0f;

    const QStringList families = inCharFormat.fontFamilies().toStringList();
    outProperties.fontFamily = families.isEmpty() ? inCharFormat.font().family() : families.constFirst();
    const QColor color =
        inCharFormat.hasProperty(QTextFormat::ForegroundBrush) ? inCharFormat.foreground().color() : QColor(Qt::white);
    // Colour and opacity travel separately: the colour is stored opaque, and its alpha becomes a
    // percentage, so 0.5 gives 50.
    outProperties.textColor = QColor(color.rgb());
    outProperties.textOpacity = qRound(color.alphaF() * 100);
    const double pointSize = inCharFormat.fontPointSize();
    // The document holds the on-screen size times the pixel ratio over the magnification; the bar shows what the
    // photo holds.
    outProperties.fontPointSize = static_cast<float>(pointSize);
    // With 24 pt in the document, a ratio of 2 and a magnification of 0.5, the bar shows 96. A
    // format without a size gives 0 for both values.
    outProperties.fontSizeOptionBar = static_cast<float>(pointSize * ratio / magnification);
    // Heavier weights than Bold also read as bold, and come back as plain Bold when the properties
    // are applied again.
    outProperties.bold = inCharFormat.fontWeight() >= QFont::Bold;
    outProperties.italic = inCharFormat.fontItalic();
    outProperties.underline = inCharFormat.fontUnderline();
    outProperties.alignment = veskAlignmentForQtAlignment(inBlockFormat.alignment());
    // Proportional heights are percentages, so 150 reads as 1.5; any other line height type reads
    // as 1.
    outProperties.lineSpacing = inBlockFormat.lineHeightType() == QTextBlockFormat::ProportionalHeight
                                    ? static_cast<float>(inBlockFormat.lineHeight() / 100.0)
                                    : 1.0f;
    outProperties.characterSpacing =
        inCharFormat.hasProperty(QTextFormat::FontLetterSpacing)
            ? qRound(qtFontSpacingToVeskFontSpacing(static_cast<float>(inCharFormat.fontLetterSpacing())))
            : 0;
}

// Writes over the given formats, leaving properties not handled here as they were. An empty family
// or a size of zero or less keeps the present one. The size comes from fontPointSize, the
// document's size, and not from the option bar's value.
void VXTextToolHelper::textToolPropertiesToQTextCharProperties(const VXTextToolUiProperties& inProperties,
                                                               QTextCharFormat& ioCharFormat,
                                                               QTextBlockFormat& ioBlockFormat)
{
    if (!inProperties.fontFamily.isEmpty())
        ioCharFormat.setFontFamilies({inProperties.fontFamily});
    if (inProperties.fontPointSize > 0)
        ioCharFormat.setFontPointSize(inProperties.fontPointSize);
    QColor color = inProperties.textColor.isValid() ? inProperties.textColor : QColor(Qt::white);
    color.setAlphaF(std::clamp(inProperties.textOpacity, 0, 100) / 100.0f);
    ioCharFormat.setForeground(color);
    ioCharFormat.setFontWeight(inProperties.bold ? QFont::Bold : QFont::Normal);
    ioCharFormat.setFontItalic(inProperties.italic);
    ioCharFormat.setFontUnderline(inProperties.underline);
    // The value set next is a percentage of the normal advance, so the type has to say so: a
    // character spacing of 10 is stored as 110.
    ioCharFormat.setFontLetterSpacingType(QFont::PercentageSpacing);
    ioCharFormat.setFontLetterSpacing(
        veskFontSpacingToQtFontSpacing(static_cast<float>(inProperties.characterSpacing)));

    ioBlockFormat.setAlignment(
        qtAlignmentForVeskAlignment(static_cast<EVeskTextToolAlignText>(inProperties.alignment)));
    ioBlockFormat.setLineHeight(inProperties.lineSpacing * 100.0, QTextBlockFormat::ProportionalHeight);
}

bool VXTextToolHelper::textCharFormatValid(const QTextCharFormat& inFormat)
{
    return inFormat.isValid() && inFormat.isCharFormat();
}

// Limits a percentage to 0 to 100, so 130 gives 100; NaN and infinities give fully opaque.
float VXTextToolHelper::getQTextEditOpacityHacked(float inPercent)
{
    return std::isfinite(inPercent) ? std::clamp(inPercent, 0.0f, 100.0f) : 100.0f;
}

// The tool counts from 0 as normal spacing, Qt from 100 percent: -5 becomes 95.
// qtFontSpacingToVeskFontSpacing is the inverse.
float VXTextToolHelper::veskFontSpacingToQtFontSpacing(float inSpacing)
{
    return 100.0f + inSpacing;
}

float VXTextToolHelper::qtFontSpacingToVeskFontSpacing(float inLetterSpacing)
{
    return inLetterSpacing - 100.0f;
}

void VXTextToolHelper::getTextToolStylesheetFromTemplate(const QString& inTemplate,
                                                         const VXTextToolUiProperties& inProperties,
                                                         QString& outStyleSheet)
{
    const QColor color = inProperties.textColor.isValid() ? inProperties.textColor : QColor(Qt::white);
    // The document size is preferred; the option bar's size stands in when it is not set.
    const float size = inProperties.fontPointSize > 0 ? inProperties.fontPointSize : inProperties.fontSizeOptionBar;
    outStyleSheet = inTemplate;
    outStyleSheet.replace(QLatin1String("%FONT_COLOR%"),
                          QStringLiteral("rgba(%1,%2,%3,%4)")
                              .arg(color.red())
                              .arg(color.green())
                              .arg(color.blue())
                              .arg(std::clamp(inProperties.textOpacity, 0, 100) / 100.0));
    outStyleSheet.replace(QLatin1String("%FONT_FAMILY%"), quotedFamily(inProperties.fontFamily));
    // Rounded to whole points and never below 1, so 12.6 gives 13pt and 0.3 gives 1pt.
    outStyleSheet.replace(QLatin1String("%FONT_SIZE%"), QStringLiteral("%1pt").arg(std::max(1, qRound(size))));
    outStyleSheet.replace(QLatin1String("%FONT_WEIGHT%"), QLatin1String(inProperties.bold ? "bold" : "normal"));
    outStyleSheet.replace(QLatin1String("%FONT_STYLE%"), QLatin1String(inProperties.italic ? "italic" : "normal"));
    outStyleSheet.replace(QLatin1String("%FONT_DECORATION%"),
                          QLatin1String(inProperties.underline ? "underline" : "none"));
    outStyleSheet.replace(QLatin1String("%FONT_ALIGNMENT%"), QLatin1String(cssAlignment(inProperties.alignment)));
}

void VXTextToolHelper::setDocumentTextOpacity(QTextDocument* ioDocument, float inPercent)
{
    // Written as a negated range test so that NaN is rejected too. An out-of-range value leaves
    // the document alone rather than being clamped.
    if (!(inPercent >= 0 && inPercent <= 100))
        return;
    const float alpha = inPercent / 100.0f;
    auto setAlpha = [alpha](QTextCharFormat& ioFormat) {
        QColor color =
            ioFormat.hasProperty(QTextFormat::ForegroundBrush) ? ioFormat.foreground().color() : QColor(Qt::white);
        // A format without a foreground has a brush with no pattern, so it fails the style test
        // and gets an explicit white even at 100 percent.
        if (color.alphaF() == alpha && ioFormat.foreground().style() == Qt::SolidPattern)
            return false;
        color.setAlphaF(alpha);
        ioFormat.setForeground(color);
        return true;
    };
    walkDocumentContents(ioDocument, nullptr, setAlpha, {});
}

void VXTextToolHelper::workingTextColorToDisplayColor(QTextDocument* ioDocument)
{
    convertColors(ioDocument, &VXQtImageUtils::displayColorFromWorkingColor);
}

void VXTextToolHelper::displayTextColorToWorkingColor(QTextDocument* ioDocument)
{
    convertColors(ioDocument, &VXQtImageUtils::workingColorFromDisplayColor);
}

Qt::Alignment VXTextToolHelper::qtAlignmentForVeskAlignment(EVeskTextToolAlignText inAlignment)
{
    switch (inAlignment) {
    case kTextToolAlignCenter:
        return Qt::AlignHCenter;
    case kTextToolAlignRight:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

// Alignments with no counterpart, such as justified, read as left, so they do not survive a round
// trip through the tool's properties.
EVeskTextToolAlignText VXTextToolHelper::veskAlignmentForQtAlignment(Qt::Alignment inAlignment)
{
    if (inAlignment.testFlag(Qt::AlignHCenter))
        return kTextToolAlignCenter;
    if (inAlignment.testFlag(Qt::AlignRight))
        return kTextToolAlignRight;
    return kTextToolAlignLeft;
}

void VXTextToolHelper::walkDocumentContents(QTextDocument* ioDocument, QTextCursor* ioCursor,
                                            const CharVisitor& inCharVisitor, const BlockVisitor& inBlockVisitor)
{
    IndexedCharVisitor visitor;
    // Wrapped only when a visitor was given: a wrapper around an empty one would look set to
    // walkContents and fail when called.
    if (inCharVisitor)
        visitor = [&inCharVisitor](int, QTextCharFormat& ioFormat) { return inCharVisitor(ioFormat); };
    walkContents(ioDocument, ioCursor, visitor, inBlockVisitor);
}

// The index identifies a format within the document, so equal indices mean equal formats and a
// visitor can reuse its result for them.
void VXTextToolHelper::walkDocumentContents(QTextDocument* ioDocument, QTextCursor* ioCursor,
                                            const IndexedCharVisitor& inCharVisitor)
{
    walkContents(ioDocument, ioCursor, inCharVisitor, {});
}

// Both public walks end here. Visitors run on copies during a read-only pass, and the document is
// touched only if at least one of them reported a change.
void VXTextToolHelper::walkContents(QTextDocument* ioDocument, QTextCursor* ioCursor,
                                    const IndexedCharVisitor& inCharVisitor, const BlockVisitor& inBlockVisitor)
{
    if (!ioDocument || (!inCharVisitor && !inBlockVisitor))
        return;

    // Changes are gathered first and written afterwards: writing a format can merge fragments under the iterator.
    struct CharChange
    {
        int position;
        int length;
        QTextCharFormat format;
    };
    struct BlockChange
    {
        int position;
        QTextBlockFormat blockFormat;
        bool blockFormatChanged;
        QTextCharFormat charFormat;
        bool charFormatChanged;
    };
    std::vector<CharChange> charChanges;
    std::vector<BlockChange> blockChanges;
    // Room for the runs of a full text box, so that gathering rarely reallocates.
    charChanges.reserve(std::max<size_t>(64, size_t(ioDocument->blockCount()) * 4));

    for (QTextBlock block = ioDocument->begin(); block.isValid(); block = block.next()) {
        BlockChange change{block.position(), block.blockFormat(), false, block.charFormat(), false};
        if (inBlockVisitor) {
            change.blockFormatChanged = inBlockVisitor(change.blockFormat);
        }
        if (inCharVisitor) {
            // An empty block has no fragments, so its own character format is the only one that
            // carries its text style.
            change.charFormatChanged = inCharVisitor(block.charFormatIndex(), change.charFormat);
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextFragment piece = fragment.fragment();
                if (!piece.isValid())
                    continue;
                QTextCharFormat format = piece.charFormat();
                if (inCharVisitor(piece.charFormatIndex(), format))
                    charChanges.push_back({piece.position(), piece.length(), std::move(format)});
            }
        }
        if (change.blockFormatChanged || change.charFormatChanged)
            blockChanges.push_back(std::move(change));
    }
    if (charChanges.empty() && blockChanges.empty())
        return;

    QTextCursor local(ioDocument);
    QTextCursor& cursor = ioCursor ? *ioCursor : local;
    // The cursor is moved about below, so its selection is remembered here. Only formats change
    // and no characters, so both positions still hold at the end.
    const int anchor = cursor.anchor();
    const int position = cursor.position();
    // Without a caller's cursor, all the writes are joined into one undo step. With one, grouping
    // them is left to the caller.
    const bool ownBlock = !ioCursor;
    if (ownBlock)
        cursor.beginEditBlock();
    for (const BlockChange& change : blockChanges) {
        // Moving without KeepAnchor drops any selection, so the formats set next reach this block
        // only.
        cursor.setPosition(change.position);
        if (change.blockFormatChanged)
            cursor.setBlockFormat(change.blockFormat);
        if (change.charFormatChanged)
            cursor.setBlockCharFormat(change.charFormat);
    }
    for (const CharChange& change : charChanges) {
        cursor.setPosition(change.position);
        cursor.setPosition(change.position + change.length, QTextCursor::KeepAnchor);
        // Replaces the run's format instead of merging into it; a merge would keep properties that
        // a visitor cleared, such as scaleFormat's record.
        cursor.setCharFormat(change.format);
    }
    if (ownBlock)
        cursor.endEditBlock();
    // The anchor goes first, then the position with KeepAnchor, which restores the selection along
    // with its direction.
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
}

void VXTextToolHelper::scaleDocumentContents(QTextDocument* ioDocument, float inFactor, int inFlags)
{
    // Any nonzero flag makes the call do nothing, as do a factor of 1 and one that is not finite
    // and positive.
    if (!ioDocument || inFlags != 0 || !std::isfinite(inFactor) || inFactor <= 0 || inFactor == 1.0f)
        return;
    const double factor = inFactor;
    const QTextDocument& document = *ioDocument;
    // The default font itself is not scaled. Runs that relied on it get an explicit size, each
    // worked out from the same unchanged default.
    walkDocumentContents(ioDocument, nullptr,
                         [&](QTextCharFormat& ioFormat) { return scaleFormat(ioFormat, factor, document); }, {});
}

// Single height ignores the value, so any number passes. Otherwise it must be finite and at most
// kMostLineHeight; 0 is refused for proportional height but accepted for the other types, and
// negatives are refused for both.
bool VXTextToolHelper::isUsableLineHeight(double inHeight, int inLineHeightType)
{
    if (inLineHeightType == QTextBlockFormat::SingleHeight)
        return true;
    if (!std::isfinite(inHeight) || inHeight > kMostLineHeight)
        return false;
    return inLineHeightType == QTextBlockFormat::ProportionalHeight ? inHeight > 0 : inHeight >= 0;
}

// A null document counts as unusable, and the first block that fails settles the answer.
bool VXTextToolHelper::hasUsableLineHeights(const QTextDocument* inDocument)
{
    if (!inDocument)
        return false;
    for (QTextBlock block = inDocument->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        if (!isUsableLineHeight(format.lineHeight(), format.lineHeightType()))
            return false;
    }
    return true;
}
