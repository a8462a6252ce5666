#pragma once

#include <vxcore/VXCoreExport.h>
#include <vxcore/text/VXTextToolUiProperties.h>

#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <functional>

class QTextCursor;
class QTextDocument;

/// The conversions of the text tool between its own properties and the formats of a QTextDocument, and the walks
/// that change a whole document: its sizes for a magnification, its colours between colour spaces, its opacity.
///
/// A document on screen holds sizes scaled by the canvas's magnification over its pixel ratio. Scaling remembers in
/// each format the size it started from, so that scaling back gives the very size that was there, not a rounded one.
class VXCORE_EXPORT VXTextToolHelper
{
public:
    /// A visitor changes the format it is shown and tells whether it did.
    using CharVisitor = std::function<bool(QTextCharFormat&)>;
    using BlockVisitor = std::function<bool(QTextBlockFormat&)>;
    /// A character visitor that is also told the index of the format in the document's collection, by which it may
    /// remember what it made of that format before.
    using IndexedCharVisitor = std::function<bool(int inFormatIndex, QTextCharFormat& ioFormat)>;

    /// Sizes come out relative to the screen: the bar's size is the document's size times inMagnification over
    /// inDevicePixelRatio undone, so that the bar shows the size that the document stores.
    static void qTextCharPropertiesToTextToolProperties(const QTextCharFormat& inCharFormat,
                                                        const QTextBlockFormat& inBlockFormat, float inMagnification,
                                                        float inDevicePixelRatio,
                                                        VXTextToolUiProperties& outProperties);
    /// Writes the properties of a character into the one format and those of a paragraph into the other.
    static void textToolPropertiesToQTextCharProperties(const VXTextToolUiProperties& inProperties,
                                                        QTextCharFormat& ioCharFormat, QTextBlockFormat& ioBlockFormat);

    /// A format may be reported once it is a character format at all.
    static bool textCharFormatValid(const QTextCharFormat& inFormat);

    /// The percentage at which the editor paints a text opacity: held to 0 to 100, for the editor cannot paint more.
    static float getQTextEditOpacityHacked(float inPercent);
    /// The tool's character spacing as a percentage letter spacing: 0 is 100 percent.
    static float veskFontSpacingToQtFontSpacing(float inSpacing);
    static float qtFontSpacingToVeskFontSpacing(float inLetterSpacing);

    /// Fills "%FONT_COLOR%", "%FONT_FAMILY%", "%FONT_SIZE%", "%FONT_WEIGHT%", "%FONT_STYLE%", "%FONT_DECORATION%"
    /// and "%FONT_ALIGNMENT%". The family is quoted, for it comes from documents; the size is whole points, "11pt".
    static void getTextToolStylesheetFromTemplate(const QString& inTemplate, const VXTextToolUiProperties& inProperties,
                                                  QString& outStyleSheet);

    /// The alpha of every character's colour, as a percentage; out of 0 to 100 nothing changes.
    static void setDocumentTextOpacity(QTextDocument* ioDocument, float inPercent);
    static void workingTextColorToDisplayColor(QTextDocument* ioDocument);
    static void displayTextColorToWorkingColor(QTextDocument* ioDocument);

    static Qt::Alignment qtAlignmentForVeskAlignment(EVeskTextToolAlignText inAlignment);
    /// Justified text, which the tool cannot make, counts as left.
    static EVeskTextToolAlignText veskAlignmentForQtAlignment(Qt::Alignment inAlignment);

    /// Shows each paragraph's format to inBlockVisitor and each character format (those of the fragments, and that
    /// of a paragraph, which an empty one types with) to inCharVisitor, and writes back only the formats that they
    /// say they changed. The writes go through ioCursor when one is given, and so join its edit block. Either visitor
    /// may be empty.
    static void walkDocumentContents(QTextDocument* ioDocument, QTextCursor* ioCursor, const CharVisitor& inCharVisitor,
                                     const BlockVisitor& inBlockVisitor);
    /// The same walk over the character formats alone, for a visitor that goes by their indices.
    static void walkDocumentContents(QTextDocument* ioDocument, QTextCursor* ioCursor,
                                     const IndexedCharVisitor& inCharVisitor);

    /// Multiplies every font size by inFactor; inFlags is kept for later kinds of
    /// scaling and must be 0. A factor of 0 or less, or one that is not finite, changes nothing.
    static void scaleDocumentContents(QTextDocument* ioDocument, float inFactor, int inFlags);

    /// The tallest line height that a text still lays out with, as a percentage of single spacing for a
    /// proportional height and in pixels for the others. Past it the layout overflows: two paragraphs of 1e8 percent
    /// add up to a negative height.
    static constexpr double kMostLineHeight = 10000.0;
    /// A finite height up to kMostLineHeight; a proportional one must be above 0, the others 0 or more.
    static bool isUsableLineHeight(double inHeight, int inLineHeightType);
    /// Whether every paragraph of the document has a usable line height, or single spacing.
    static bool hasUsableLineHeights(const QTextDocument* inDocument);

private:
    static void walkContents(QTextDocument* ioDocument, QTextCursor* ioCursor, const IndexedCharVisitor& inCharVisitor,
                             const BlockVisitor& inBlockVisitor);
};
