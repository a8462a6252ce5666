// The formatting operations of the text edit: the selection's character formats, the whole document's opacity and
// spacings, and the box's background.

#include <vxcore/imaging/VXQtImageUtils.h>
#include <vxcore/text/VXTextToolHelper.h>
#include <vxwidgets/tools/text/IVXScreenTextEditToolToToolController.h>
#include <vxwidgets/tools/text/VeskTextToolBastardUndo.h>
#include <vxwidgets/tools/text/VeskTextToolEdit.h>

#include <QTextCursor>
#include <QTextDocument>

// There is one slot for a custom step, so storing a new one destroys the one before it and null
// simply empties it. The text setters here pass null; background changes pass a step with an undo
// and a redo closure.
void VeskTextToolEdit::setBastardUndoCmd(std::unique_ptr<VeskTextToolBastardUndo> inStep)
{
    mCustomUndo = std::move(inStep);
}

// The format carries just the properties to change, and merging leaves the other properties of
// each run as they were. textCursor() returns a copy: without a selection, merging into it would
// not reach what is typed next, so the format also goes into the edit's current character format.
void VeskTextToolEdit::mergeIntoSelection(const QTextCharFormat& inFormat, bool inClearCustomUndo)
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.mergeCharFormat(inFormat);
    mergeCurrentCharFormat(inFormat);
    cursor.endEditBlock();
    if (inClearCustomUndo)
        setBastardUndoCmd(nullptr);
}

void VeskTextToolEdit::doMergeTextCharacterFormat(const QTextCharFormat& inFormat)
{
    mergeIntoSelection(inFormat, false);
}

void VeskTextToolEdit::setTextBold(bool inBold)
{
    QTextCharFormat format;
    format.setFontWeight(inBold ? QFont::Bold : QFont::Normal);
    mergeIntoSelection(format, true);
}

void VeskTextToolEdit::setTextItalics(bool inItalic)
{
    QTextCharFormat format;
    format.setFontItalic(inItalic);
    mergeIntoSelection(format, true);
}

void VeskTextToolEdit::setTextUnderline(bool inUnderline)
{
    QTextCharFormat format;
    format.setFontUnderline(inUnderline);
    mergeIntoSelection(format, true);
}

void VeskTextToolEdit::setTextSize(float inPoints)
{
    // Written as a negation so that NaN is turned away along with zero and negative sizes.
    if (!(inPoints > 0))
        return;
    QTextCharFormat format;
    format.setFontPointSize(inPoints);
    mergeIntoSelection(format, true);
}

void VeskTextToolEdit::setTextFamily(const QString& inFamily)
{
    // The size goes along unrounded: a whole number here would store 10.5 points as 10.
    QFont font(inFamily, -1, -1, false);
    const double size = textCursor().charFormat().fontPointSize();
    if (size > 0)
        font.setPointSizeF(size);
    QTextCharFormat format;
    // FontPropertiesAll writes the font's defaults too, and that is what resets weight and italics
    // when the family changes.
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    // A QFont made with size -1 takes a default size, which setFont has just copied into the
    // format. Removing the property keeps the merge from forcing that size on the text.
    if (!(size > 0))
        format.clearProperty(QTextFormat::FontPointSize);
    mergeIntoSelection(format, true);
}

void VeskTextToolEdit::setTextColor(const QColor& inColor)
{
    QColor color = inColor;
    // The alpha of the colour passed in is replaced by the tool's text opacity: 70 becomes 0.7.
    // Without a controller the text is opaque.
    color.setAlphaF(mController ? std::clamp(mController->getTextOpacity() / 100.0f, 0.0f, 1.0f) : 1.0f);
    QTextCharFormat format;
    format.setForeground(QBrush(color, Qt::SolidPattern));
    mergeIntoSelection(format, true);
}

void VeskTextToolEdit::toggleTextBold()
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    // The format at the cursor decides for the whole selection, so a mixed selection becomes
    // uniform. A weight other than Bold, a half-bold one included, turns to Bold first.
    setTextBold(cursor.charFormat().fontWeight() != QFont::Bold);
    cursor.endEditBlock();
    setBastardUndoCmd(nullptr);
}

void VeskTextToolEdit::toggleTextItalics()
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    setTextItalics(!cursor.charFormat().fontItalic());
    cursor.endEditBlock();
    setBastardUndoCmd(nullptr);
}

void VeskTextToolEdit::toggleTextUnderline()
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    setTextUnderline(!cursor.charFormat().fontUnderline());
    cursor.endEditBlock();
    setBastardUndoCmd(nullptr);
}

void VeskTextToolEdit::increaseFontSize()
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    setTextSize(static_cast<float>(cursor.charFormat().fontPointSize() + kFontIncrementSize));
    cursor.endEditBlock();
    setBastardUndoCmd(nullptr);
}

void VeskTextToolEdit::decreaseFontSize()
{
    QTextCursor cursor = textCursor();
    const double size = cursor.charFormat().fontPointSize() - kFontIncrementSize;
    // 3 points go down to 1, while 2 would reach 0 and stay as they are. The custom undo step is
    // cleared in both cases.
    if (size > 0) {
        cursor.beginEditBlock();
        setTextSize(static_cast<float>(size));
        cursor.endEditBlock();
    }
    setBastardUndoCmd(nullptr);
}

void VeskTextToolEdit::setTextAlign(EVeskTextToolAlignText inAlignment)
{
    setAlignment(VXTextToolHelper::qtAlignmentForVeskAlignment(inAlignment));
    setBastardUndoCmd(nullptr);
}

// Rewrites the foreground with a new alpha and keeps its colour; text without a foreground of its
// own counts as white. An invalid format or a percentage outside 0 to 100 is refused and left
// untouched.
bool VeskTextToolEdit::setTextFormatOpacity(QTextCharFormat& ioFormat, int inPercent)
{
    if (!ioFormat.isValid() || inPercent < 0 || inPercent > 100)
        return false;
    QColor color =
        ioFormat.hasProperty(QTextFormat::ForegroundBrush) ? ioFormat.foreground().color() : QColor(Qt::white);
    const float alpha = inPercent / 100.0f;
    // The style is compared as well because an unset foreground reads as an empty brush: at 100
    // percent its white already has alpha 1, yet the brush still has to be written.
    if (color.alphaF() == alpha && ioFormat.foreground().style() == Qt::SolidPattern)
        return false;
    color.setAlphaF(alpha);
    ioFormat.setForeground(QBrush(color, Qt::SolidPattern));
    return true;
}

// Ends the open change as one step of undo, and does nothing when none is open. The block has to
// be ended before the cursor goes, since destroying a cursor does not close its edit block and
// later edits would fall into the same step.
void VeskTextToolEdit::closePendingChange()
{
    if (!mPendingChange)
        return;
    mPendingChange->endEditBlock();
    mPendingChange.reset();
    mOpacityFormats.clear();
}

void VeskTextToolEdit::setTextOpacity(int inPercent, ETextToolPropertyChangeState inState)
{
    setBastardUndoCmd(nullptr);
    // An immediate value must not join a drag that is still open: it ends that one, then opens and
    // closes a step of its own.
    if (inState == kTextToolPropertyChangeImmediate)
        closePendingChange();
    if (inState != kTextToolPropertyChangeEnd && !mPendingChange) {
        mPendingChange = std::make_unique<QTextCursor>(document());
        mPendingChange->beginEditBlock();
        mAppliedTextOpacity = -1;
        mOpacityFormats.clear();
    }
    // A drag reports the value it already has when the pointer moves less than a step; the text has it too.
    const bool repeated = mPendingChange && inPercent == mAppliedTextOpacity;
    mReportProperties = false;
    if (inPercent >= 0 && inPercent <= 100 && !repeated) {
        mAppliedTextOpacity = mPendingChange ? inPercent : -1;
        // The text and the cache work with the converted percentage, cut to a whole number, while
        // mAppliedTextOpacity keeps the one that was asked for.
        const int percent =
            static_cast<int>(VXTextToolHelper::getQTextEditOpacityHacked(static_cast<float>(inPercent)));
        VXTextToolHelper::walkDocumentContents(
            document(), mPendingChange.get(), [this, percent](int inIndex, QTextCharFormat& ioFormat) {
                // The source is kept beside the result: a format that is still the one seen shares its data and
                // compares at once, and one that is not is told apart by its value.
                const qint64 key = (qint64(inIndex) << 8) | percent;
                // The key holds the percentage in its low 8 bits and the format's index above
                // them: index 3 at 50 gives 3 * 256 + 50 = 818.
                const auto found = mOpacityFormats.constFind(key);
                if (found != mOpacityFormats.constEnd() && found->source == ioFormat) {
                    if (found->changed)
                        ioFormat = found->result;
                    return found->changed;
                }
                OpacityFormat entry{ioFormat, ioFormat, false};
                const bool changed = setTextFormatOpacity(entry.result, percent);
                entry.changed = changed;
                if (changed)
                    ioFormat = entry.result;
                // A lone end has no open change, and closePendingChange would return before
                // clearing the cache, so nothing is stored for it.
                if (mPendingChange)
                    mOpacityFormats.emplace(key, std::move(entry));
                return changed;
            });
    }
    mReportProperties = true;
    if (inState == kTextToolPropertyChangeEnd || inState == kTextToolPropertyChangeImmediate)
        closePendingChange();
}

void VeskTextToolEdit::setLineSpacing(double inSpacing, ETextToolPropertyChangeState inState)
{
    setBastardUndoCmd(nullptr);
    // A typed value arrives as an end alone, and is a whole change of its own.
    if ((inState == kTextToolPropertyChangeBegin || inState == kTextToolPropertyChangeEnd) && !mPendingChange) {
        mPendingChange = std::make_unique<QTextCursor>(textCursor());
        mPendingChange->beginEditBlock();
    }
    if (mPendingChange) {
        mPendingChange->select(QTextCursor::Document);
        QTextBlockFormat format = mPendingChange->blockFormat();
        // Qt takes proportional height in percent: a spacing of 1.5 becomes 150.
        format.setLineHeight(inSpacing * 100.0, QTextBlockFormat::ProportionalHeight);
        mPendingChange->setBlockFormat(format);
    }
    if (inState == kTextToolPropertyChangeEnd)
        closePendingChange();
}

void VeskTextToolEdit::setCharacterSpacing(int inSpacing, ETextToolPropertyChangeState inState)
{
    setBastardUndoCmd(nullptr);
    if (!mPendingChange) {
        mPendingChange = std::make_unique<QTextCursor>(textCursor());
        mPendingChange->beginEditBlock();
    }
    // The steps of a drag before its end just keep the change open; the spacing is written once,
    // from the last value.
    if (inState != kTextToolPropertyChangeEnd)
        return;
    // Only the spacing: the selection may mix families, sizes and colours, and keeps them.
    if (mPendingChange->charFormat().isValid()) {
        QTextCharFormat format;
        // The type goes along with the number, because a run with absolute spacing would otherwise
        // read the percentage as pixels.
        format.setFontLetterSpacingType(QFont::PercentageSpacing);
        format.setFontLetterSpacing(VXTextToolHelper::veskFontSpacingToQtFontSpacing(static_cast<float>(inSpacing)));
        mPendingChange->mergeCharFormat(format);
        // mPendingChange is a cursor of its own, so the edit's current format, which typing
        // follows, is set separately. Both fall into the block that closePendingChange then ends.
        mergeCurrentCharFormat(format);
    }
    closePendingChange();
}

void VeskTextToolEdit::applyBackground(const QColor& inColor)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Base, inColor);
    setPalette(colors);
    setAutoFillBackground(true);
    mFillsBackground = true;
    viewport()->update();
}

void VeskTextToolEdit::setBackgroundColor(const QColor& inDisplayColor, const QColor& inWorkingColor)
{
    const float opacity = mController ? mController->getBackgroundOpacity() : 100.0f;
    const float alpha = VXTextToolHelper::getQTextEditOpacityHacked(opacity) / 100.0f;
    // Taken before applyBackground writes the new colour into the palette, as the undo needs the
    // old one with its alpha.
    const QColor oldColor = palette().color(QPalette::Base);
    QColor newColor = inDisplayColor;
    newColor.setAlphaF(alpha);

    auto undo = [this, oldColor] {
        applyBackground(oldColor);
        if (mController) {
            mController->setBackgroundColor(VXQtImageUtils::workingColorFromDisplayColor(oldColor));
            signalTextFormatHasChanged();
        }
    };
    auto redo = [this, newColor, inWorkingColor] {
        applyBackground(newColor);
        if (mController) {
            mController->setBackgroundColor(inWorkingColor);
            signalTextFormatHasChanged();
        }
    };
    setBastardUndoCmd(std::make_unique<VeskTextToolBastardUndo>(undo, redo));
    applyBackground(newColor);
}

void VeskTextToolEdit::setBackgroundOpacity(int inPercent, int inStartPercent, ETextToolPropertyChangeState inState)
{
    if (!mController)
        return;
    // An end with nothing open, a typed value, opens from where the box stands now.
    if (mBackgroundOpacityAtStart < 0) {
        // A start below 0 means that no change is open. The first call of a drag fixes the state
        // to return to, and later calls leave it alone: after a drag from 100 through 70 to 40,
        // undo goes back to 100.
        mBackgroundOpacityAtStart =
            inStartPercent >= 0 ? inStartPercent : static_cast<int>(mController->getBackgroundOpacity());
        mBackgroundColorAtStart = mController->getBackgroundColor();
    }
    QColor color = mController->getBackgroundColor();
    const QColor plain = color;
    if (inPercent >= 0 && inPercent <= 100) {
        color.setAlphaF(VXTextToolHelper::getQTextEditOpacityHacked(static_cast<float>(inPercent)) / 100.0f);
        applyBackground(color);
    }
    if (inState != kTextToolPropertyChangeEnd)
        return;

    // Copied out of the members, because those are reset below and overwritten by the next drag,
    // which may come before undo runs.
    const int startOpacity = mBackgroundOpacityAtStart;
    const QColor startColor = mBackgroundColorAtStart;
    auto undo = [this, startOpacity, startColor] {
        QColor restored = startColor;
        restored.setAlphaF(std::clamp(startOpacity, 0, 100) / 100.0f);
        applyBackground(restored);
        if (mController) {
            mController->setBackgroundOpacity(startOpacity);
            mController->setBackgroundColor(startColor);
            signalTextFormatHasChanged();
        }
    };
    auto redo = [this, inPercent, color, plain] {
        applyBackground(color);
        if (mController) {
            mController->setBackgroundOpacity(inPercent);
            mController->setBackgroundColor(plain);
            signalTextFormatHasChanged();
        }
    };
    setBastardUndoCmd(std::make_unique<VeskTextToolBastardUndo>(undo, redo));
    mBackgroundOpacityAtStart = -1;
}

void VeskTextToolEdit::setIsBackgroundFillChecked(bool inChecked, bool inRecordUndo)
{
    QColor color(255, 255, 255, 0);
    if (inChecked) {
        color = mController ? mController->getBackgroundColor() : QColor(Qt::white);
        color.setAlphaF(mController ? std::clamp(mController->getBackgroundOpacity() / 100.0f, 0.0f, 1.0f) : 1.0f);
    }
    applyBackground(color);
    // The step below calls this with false. Recording there would replace mCustomUndo and destroy
    // the closure that is still running.
    if (!inRecordUndo)
        return;
    auto step = [this](bool inState) {
        setIsBackgroundFillChecked(inState, false);
        if (mController) {
            mController->setIsBackgroundFillChecked(inState);
            signalTextFormatHasChanged();
        }
    };
    setBastardUndoCmd(std::make_unique<VeskTextToolBastardUndo>([step, inChecked] { step(!inChecked); },
                                                                [step, inChecked] { step(inChecked); }));
}
