/*
 * Shows a text element's HTML in an edit on the canvas, scaled and coloured for the screen, and
 * converts it back when it is to be stored. setStartingHtml() loads the defaults, the text and the
 * pixel ratio that later conversions use; getTextDataForPersisting() reverses scale, colour and
 * opacity. Between beginListeningForChanges() and textToolEditingFinished(), changes of format,
 * alignment and line spacing are reported by signals, which mReportProperties silences while the
 * document is being converted. While text is edited, eventFilter() takes the application's keys
 * for the edit, and clicks or presses on a window frame can end the editing.
 */
#include <vxcore/base/VXLog.h>
#include <vxcore/imaging/VXQtImageUtils.h>
#include <vxcore/platform/VXQtSysInfo.h>
#include <vxcore/text/VXCoreStackTextElement.h>
#include <vxcore/text/VXTextToolHelper.h>
#include <vxcore/text/VxTextToolExtraSerializer.h>
#include <vxwidgets/controls/windows/VeskMessageBox.h>
#include <vxwidgets/theme/VXWidgetUtils.h>
#include <vxwidgets/tools/text/IVXScreenTextEditToolToToolController.h>
#include <vxwidgets/tools/text/VeskTextToolBastardUndo.h>
#include <vxwidgets/tools/text/VeskTextToolEdit.h>
#include <vxwidgets/tools/text/VxTextBoxContextMenu.h>

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// A size or a spacing below these is a format that lost its values, not one that the user chose.
constexpr double kSmallestValidPointSize = 2.1;
constexpr double kTightestLetterSpacing = 60.0;

// Looks at the top-level window, so it is true for a dialog itself and for a widget at any depth
// inside one. Null gives false.
bool isInDialog(const QWidget* inWidget)
{
    return inWidget && inWidget->window() && inWidget->window()->inherits("QDialog");
}

} // namespace

// loadDefaultStyles() has the marks between percent signs filled from the tool's properties, and
// uses the result both as the widget's style sheet and as the document's default one.
const char* const VeskTextToolEdit::kStylesheet =
    "\nVeskTextToolEdit\n{\n\tborder: 1px dashed rgba(192,192,192,0.50);\n\tmargin: 0px;\n\tpadding: 4px;\n"
    "\tbackground-color: rgba(255,255,255,0.05);\n\tcolor: %FONT_COLOR%;\n\tfont-family: %FONT_FAMILY%;\n"
    "\tfont-size: %FONT_SIZE%;\n\tfont-weight: %FONT_WEIGHT%;\n\tfont-style: %FONT_STYLE%;\t\n"
    "\ttext-decoration: %FONT_DECORATION%;\n\talignment: %FONT_ALIGNMENT%;\n}\n";

const QString VeskTextToolEdit::kVeskRichTextMimeType = QStringLiteral("vx9/x-vx9-richtext");

VeskTextToolEdit::VeskTextToolEdit(QWidget* inParent)
    : QTextEdit(inParent)
    , mIsMac(VXQtSysInfo::isMacPlatform())
{
    setAcceptRichText(true);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setObjectName(QStringLiteral("VeskTextToolEdit"));
    // With this policy Qt sends the request signal instead of opening QTextEdit's own menu.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &VeskTextToolEdit::onCustomContextMenuRequested);
}

VeskTextToolEdit::~VeskTextToolEdit()
{
    mCustomUndo.reset();
    disconnect(this, &QWidget::customContextMenuRequested, this, &VeskTextToolEdit::onCustomContextMenuRequested);
    mPendingChange.reset();
    // Done here, while the document and this class's slots both still exist, so that the base
    // destructor's teardown has nothing of this class left to call.
    endListeningForChanges();
    withdrawFromContextMenu();
}

// The result is always finite and above 0, because getTextDataForPersisting() divides by it. No
// controller, 0, a negative value, infinity and NaN all give 1.
float VeskTextToolEdit::screenMagnification() const
{
    const float magnification = mController ? mController->getScreenMag() : 1.0f;
    return magnification > 0 && std::isfinite(magnification) ? magnification : 1.0f;
}

// Uses the ratio that setStartingHtml() stored instead of asking the controller again, so loading
// and reading back work with the same one. It is a divisor too, hence the same fallback to 1.
float VeskTextToolEdit::pixelRatio() const
{
    return mDevicePixelRatio > 0 && std::isfinite(mDevicePixelRatio) ? mDevicePixelRatio : 1.0f;
}

VXTextToolUiProperties VeskTextToolEdit::propertiesFor(const QTextCharFormat& inFormat,
                                                       const QTextBlockFormat& inBlock) const
{
    // Text without a size of its own is drawn in the document's default font, and that is the size to show: the
    // bar would otherwise list and select a size of 0.
    QTextCharFormat format = inFormat;
    if (!format.hasProperty(QTextFormat::FontPointSize) && document()->defaultFont().pointSizeF() > 0)
        format.setFontPointSize(document()->defaultFont().pointSizeF());
    VXTextToolUiProperties properties;
    // The sizes in the document are scaled for the screen, so the helper needs both factors of
    // that scaling to work out the tool's properties.
    VXTextToolHelper::qTextCharPropertiesToTextToolProperties(format, inBlock, screenMagnification(), pixelRatio(),
                                                              properties);
    return properties;
}

// Loading and reading back.

void VeskTextToolEdit::setStartingHtml(const VXCoreStackTextElement* inElement,
                                       const VXTextToolUiProperties& inProperties, QWidget* inParent, bool inIsNewText)
{
    if (!inElement)
        return;
    // Has to come before setHtml(): a document's default style sheet acts only on HTML that is set
    // after it, and setBlockTextFormat() reads the default properties that this call fetches.
    loadDefaultStyles();

    // Setting the HTML moves the cursor and changes the current format; the bar must not be told
    // of a half-loaded text.
    mReportProperties = false;
    const float opacity = VXTextToolHelper::getQTextEditOpacityHacked(static_cast<float>(inElement->textOpacity()));
    setHtml(inElement->html());
    setBlockTextFormat();

    document()->clearUndoRedoStacks();
    mReportProperties = true;
    setParent(inParent);

    float scale = 1.0f;
    if (mController) {
        scale = screenMagnification();
        mDevicePixelRatio = mController->getDevicePixelRatio();
    }
    // At magnification 0.5 and pixel ratio 2 the factor is 0.25. getTextDataForPersisting() uses
    // the inverse, 2 / 0.5 = 4, which brings the contents back to their stored scale. The ratio
    // must therefore be stored before this line.
    VXTextToolHelper::scaleDocumentContents(document(), scale / pixelRatio(), 0);
    VXTextToolHelper::workingTextColorToDisplayColor(document());
    VXTextToolHelper::setDocumentTextOpacity(document(), opacity);

    if (inIsNewText) {
        QTextCursor cursor(document());
        cursor.select(QTextCursor::Document);
        QTextCharFormat format;
        format.setFontLetterSpacingType(QFont::PercentageSpacing);
        format.setFontLetterSpacing(
            VXTextToolHelper::veskFontSpacingToQtFontSpacing(static_cast<float>(inProperties.characterSpacing)));
        // The spacing goes to three places: the characters already there, the paragraphs' own
        // character format, which an empty paragraph starts from, and the format of the next
        // character typed. A new text may be empty, and then the first of these alone would have
        // no effect.
        cursor.mergeCharFormat(format);
        cursor.mergeBlockCharFormat(format);
        mergeCurrentCharFormat(format);
    } else {
        VxTextToolExtraSerializer::setExtraDataToDocument(document(), inElement->getTextToolExtraData());
    }
    // Scaling, recolouring and the formats above were recorded as edits as well. Left on the
    // stack, they would be what the user's first undo takes back.
    document()->clearUndoRedoStacks();
}

// Gives each paragraph the tool's default properties, as its block format and as the character
// format with which an empty paragraph starts. Characters already in the paragraph keep their own
// formats, since setBlockCharFormat() does not touch them.
void VeskTextToolEdit::setBlockTextFormat()
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextCharFormat charFormat = cursor.blockCharFormat();
        QTextBlockFormat blockFormat = cursor.blockFormat();
        VXTextToolHelper::textToolPropertiesToQTextCharProperties(mDefaultProperties, charFormat, blockFormat);
        cursor.setBlockCharFormat(charFormat);
        cursor.setBlockFormat(blockFormat);
    }
}

// Without a point the whole text is selected, so that typing replaces it. A point is global and
// must be mapped to the viewport, whose coordinates cursorForPosition() expects.
void VeskTextToolEdit::setStartingCursorLocation(const QPoint* inGlobalPoint)
{
    if (!inGlobalPoint) {
        selectAll();
        return;
    }
    setTextCursor(cursorForPosition(viewport()->mapFromGlobal(*inGlobalPoint)));
}

// Converts the edit's own document, not a copy, and leaves it converted, so a second call would
// scale it once more. Call it when the text is no longer to be shown for editing. outExtraData is
// null unless the serializer sets it.
void VeskTextToolEdit::getTextDataForPersisting(QString& outHtml, VxTextToolExtraDataCollection*& outExtraData)
{
    outExtraData = nullptr;
    const bool reporting = std::exchange(mReportProperties, false);
    VXTextToolHelper::scaleDocumentContents(document(), pixelRatio() / screenMagnification(), 0);
    VXTextToolHelper::displayTextColorToWorkingColor(document());
    VXTextToolHelper::setDocumentTextOpacity(document(), 100);
    // Taken after the conversions, like the HTML below, so that both describe the text at the same
    // scale.
    VxTextToolExtraSerializer::createExtraDataFromDocument(document(), outExtraData);
    outHtml = document()->toHtml();
    mReportProperties = reporting;
}

void VeskTextToolEdit::loadDefaultStyles()
{
    if (!mController)
        return;
    mController->getTextToolUiProperties(mDefaultProperties);
    QString css;
    VXTextToolHelper::getTextToolStylesheetFromTemplate(QLatin1String(kStylesheet), mDefaultProperties, css);
    setStyleSheet(css);
    document()->setDefaultStyleSheet(css);
}

// Rewrites the point size in the style sheet for the present magnification. A 12pt font at
// magnification 1.3 and ratio 1 gives 15.6, which is cut to a whole number and written as "15pt;".
void VeskTextToolEdit::setScaledDefaultFont()
{
    if (!mController)
        return;
    const double size = font().pointSizeF() * screenMagnification() / pixelRatio();
    const QString text = QStringLiteral("%1pt;").arg(static_cast<int>(size));
    static const QRegularExpression kPointSize(QStringLiteral("[0-9]*pt;"));
    QString css = styleSheet();
    css.replace(kPointSize, text);
    setStyleSheet(css);
}

// The document keeps a margin of its own inside the widget's contents margins, and the text begins
// after both.
QMargins VeskTextToolEdit::getMarginsToText() const
{
    const int margin = static_cast<int>(document()->documentMargin());
    return contentsMargins() + QMargins(margin, margin, margin, margin);
}

// Measures the text as if it stood on one line, each fragment in its own font. Wrapping is ignored
// and paragraphs are added up: two of 40 and 60 pixels give 100, and an empty one adds nothing.
int VeskTextToolEdit::calculateTextLength() const
{
    int length = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            length +=
                QFontMetrics(fragment.fragment().charFormat().font()).horizontalAdvance(fragment.fragment().text());
    return length;
}

// Reporting.

void VeskTextToolEdit::beginListeningForChanges()
{
    // A second connection would deliver each change twice, so repeated calls do nothing until
    // endListeningForChanges().
    if (mListening)
        return;
    mListening = true;
    connect(this, &QTextEdit::currentCharFormatChanged, this, &VeskTextToolEdit::onCurrentCharFormatChanged);
    connect(this, &QTextEdit::cursorPositionChanged, this, &VeskTextToolEdit::onCursorPositionChanged);
    connect(document(), &QTextDocument::blockCountChanged, this, &VeskTextToolEdit::onBlockCountChanged);
    connect(document(), &QTextDocument::contentsChanged, this, &VeskTextToolEdit::onContentsChanged);
    connect(document(), &QTextDocument::contentsChange, this, &VeskTextToolEdit::onContentsChangedDetail);
}

void VeskTextToolEdit::endListeningForChanges()
{
    if (!mListening)
        return;
    mListening = false;
    disconnect(this, &QTextEdit::currentCharFormatChanged, this, &VeskTextToolEdit::onCurrentCharFormatChanged);
    disconnect(this, &QTextEdit::cursorPositionChanged, this, &VeskTextToolEdit::onCursorPositionChanged);
    // Disconnects from the document that the edit has now, so it must still be the one that was
    // current when listening began.
    if (QTextDocument* text = document()) {
        disconnect(text, &QTextDocument::blockCountChanged, this, &VeskTextToolEdit::onBlockCountChanged);
        disconnect(text, &QTextDocument::contentsChanged, this, &VeskTextToolEdit::onContentsChanged);
        disconnect(text, &QTextDocument::contentsChange, this, &VeskTextToolEdit::onContentsChangedDetail);
    }
}

// Sends a report on request, as though the format at the cursor had just changed. It stays silent
// while mReportProperties is off.
void VeskTextToolEdit::signalTextFormatHasChanged()
{
    onCurrentCharFormatChanged(textCursor().charFormat());
}

void VeskTextToolEdit::onCurrentCharFormatChanged(const QTextCharFormat& inFormat)
{
    if (!mReportProperties)
        return;
    QTextCharFormat format = inFormat;
    const QTextBlockFormat blockFormat = textCursor().blockFormat();
    fixCharFormat(format);
    Q_EMIT textPropertiesChangedSignal(propertiesFor(format, blockFormat));
}

void VeskTextToolEdit::fixCharFormat(QTextCharFormat& ioFormat)
{
    // Formats that already name a family are left alone. This also ends the repeated call that the
    // merges below can cause through currentCharFormatChanged, because by then the format has its
    // family.
    if (!ioFormat.isValid() || !ioFormat.fontFamilies().toStringList().isEmpty())
        return;
    // The first paragraph from the top whose own format names a family supplies it; if none does,
    // the format stays as it was. The selection, or else the word under the cursor, is mended
    // along with the report.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QVariant families = block.charFormat().fontFamilies();
        if (families.toStringList().isEmpty())
            continue;
        // Only the family is missing: the text keeps its size, colour and spacing.
        QTextCharFormat family;
        family.setFontFamilies(families.toStringList());
        ioFormat.merge(family);
        QTextCursor cursor = textCursor();
        if (!cursor.hasSelection())
            cursor.select(QTextCursor::WordUnderCursor);
        cursor.mergeCharFormat(family);
        mergeCurrentCharFormat(family);
        return;
    }
}

// Runs at each move of the cursor, so it reports only what differs from the last report. A line
// height of 150 is a spacing of 1.5; moving from there to a paragraph at 1.55 reports nothing,
// while one at 1.7 exceeds the 0.1 tolerance and is sent.
void VeskTextToolEdit::onCursorPositionChanged()
{
    const QTextCursor cursor = textCursor();
    if (!mReportProperties || cursor.isNull() || cursor.position() < 0)
        return;
    const int alignmentNow = int(alignment());
    if (alignmentNow != mLastAlignment) {
        mLastAlignment = alignmentNow;
        Q_EMIT textAlignmentChangedSignal(VXTextToolHelper::veskAlignmentForQtAlignment(alignment()));
    }
    const QTextCharFormat charFormat = cursor.charFormat();
    if (VXTextToolHelper::textCharFormatValid(charFormat)) {
        const QTextBlockFormat blockFormat = cursor.blockFormat();
        const double spacing = static_cast<float>(blockFormat.lineHeight() / 100.0);
        if (std::abs(spacing - mLastLineSpacing) > 0.1) {
            mLastLineSpacing = spacing;
            Q_EMIT textPropertiesChangedSignal(propertiesFor(charFormat, blockFormat));
        }
    }
}

// Listening stops first, so nothing is reported during the handover. When the text is accepted,
// the controller gets the properties at the cursor, provided their format is valid, and the signal
// goes out last, when the controller is already up to date.
void VeskTextToolEdit::textToolEditingFinished(bool inAccept)
{
    endListeningForChanges();
    if (inAccept && mController) {
        const QTextCursor cursor = textCursor();
        const QTextCharFormat charFormat = cursor.charFormat();
        if (VXTextToolHelper::textCharFormatValid(charFormat))
            mController->setTextToolUiProperties(propertiesFor(charFormat, cursor.blockFormat()));
    }
    Q_EMIT textToolEditingFinishedSignal(inAccept);
}

bool VeskTextToolEdit::isCharFormatValid(const QTextCharFormat& inFormat)
{
    return inFormat.isValid() && inFormat.fontPointSize() > kSmallestValidPointSize
           && !inFormat.fontFamilies().toStringList().isEmpty();
}

void VeskTextToolEdit::logTextToolString(const QString& inTopic, const QString& inText)
{
    VXLog("%s: %s", qUtf8Printable(inTopic), qUtf8Printable(inText));
}

void VeskTextToolEdit::fixupTextAttributes()
{
    VXTextToolHelper::walkDocumentContents(
        document(), nullptr, [this](QTextCharFormat& ioFormat) { return fixupTextCharAttribute(ioFormat); },
        [](QTextBlockFormat&) { return false; });
}

// Fills in what a format lacks and returns whether it changed anything. A missing size reads as 0
// and gets the default size; a missing letter spacing also reads as 0, falls below 60 and becomes
// 100 percent, the normal spacing. Size and family stay as they are when the defaults have none to
// offer.
bool VeskTextToolEdit::fixupTextCharAttribute(QTextCharFormat& ioFormat) const
{
    if (!ioFormat.isValid())
        return false;
    const QTextCharFormat before = ioFormat;
    if (ioFormat.fontPointSize() <= 1.0 && mDefaultProperties.fontPointSize > 0)
        ioFormat.setFontPointSize(mDefaultProperties.fontPointSize);
    if (ioFormat.fontFamilies().toStringList().isEmpty() && !mDefaultProperties.fontFamily.isEmpty())
        ioFormat.setFontFamilies({mDefaultProperties.fontFamily});
    if (ioFormat.fontLetterSpacing() < kTightestLetterSpacing) {
        ioFormat.setFontLetterSpacingType(QFont::PercentageSpacing);
        ioFormat.setFontLetterSpacing(100.0);
    }
    return ioFormat != before;
}

// The context menu.

void VeskTextToolEdit::setTextContextMenu(VxTextBoxContextMenu* inMenu)
{
    // Setting the same menu again must not add the action a second time. Null only withdraws from
    // the old menu.
    if (mContextMenu == inMenu)
        return;
    withdrawFromContextMenu();
    mContextMenu = inMenu;
    if (!inMenu)
        return;
    inMenu->setMenuOwner(this);
    inMenu->addActionFn(kTextMenuMetadataItem, [this] { onMetadataItemContextMenuClicked(); });
}

// The owner is compared because another box may have taken the menu over since; its ownership and
// its action must then stay.
void VeskTextToolEdit::withdrawFromContextMenu()
{
    // The menu outlives boxes; it must not call into one that has gone.
    if (mContextMenu && mContextMenu->menuOwner() == this) {
        mContextMenu->setMenuOwner(nullptr);
        mContextMenu->removeActionFn(kTextMenuMetadataItem, {});
    }
    mContextMenu = nullptr;
}

// Accepts the metadata entry and the ids above it, and refuses the smaller ones.
bool VeskTextToolEdit::canEnableMenuItem(int inId)
{
    return inId >= kTextMenuMetadataItem;
}

void VeskTextToolEdit::onMetadataItemContextMenuClicked()
{
    if (!mContextMenu)
        return;
    // The tag goes where the menu was opened, not to the text cursor. A separate cursor is used,
    // so a selection in the edit is not replaced.
    QTextCursor cursor = cursorForPosition(mLastContextMenuPos);
    cursor.insertText(mContextMenu->getLastMetadataTag());
}

void VeskTextToolEdit::onCustomContextMenuRequested(const QPoint& inPoint)
{
    // Stored before the menu opens, since onMetadataItemContextMenuClicked() reads it when an
    // entry is chosen.
    mLastContextMenuPos = inPoint;
    if (mContextMenu)
        mContextMenu->showTextBoxMenu(mapToGlobal(inPoint));
}

// Painting.

void VeskTextToolEdit::paintEvent(QPaintEvent* inEvent)
{
    if (mFillsBackground) {
        // The style sheet paints its own background; a colour that the user gave the box goes over it.
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    }
    // The base class paints the text after the fill above; the other way round, the colour would
    // cover it.
    QTextEdit::paintEvent(inEvent);
    if (!mIsMac)
        return;
    // On the Mac the cursor is painted here, with its blink timed from one paint to the next. With
    // a period of 500 ms it shows at 300 ms, is left out at 700 ms, and at 1200 ms the count
    // starts again with it showing.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    bool draw = true;
    if (mLastCursorBlink == 0) {
        mLastCursorBlink = now;
    } else {
        const qint64 elapsed = now - mLastCursorBlink;
        if (elapsed > 2 * qint64(mCursorBlinkPeriod))
            mLastCursorBlink = now;
        else if (elapsed > qint64(mCursorBlinkPeriod))
            draw = false;
    }
    if (draw && hasFocus()) {
        QPainter painter(viewport());
        painter.fillRect(cursorRect(textCursor()), textColor());
    }
}

void VeskTextToolEdit::showEvent(QShowEvent* inEvent)
{
    QTextEdit::showEvent(inEvent);
}

// The application's events while text is edited.

bool VeskTextToolEdit::eventFilter(QObject* inObject, QEvent* inEvent)
{
    // Every event of the application passes here, so the type decides before anything is looked up.
    switch (inEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return onMouseEvent(inObject, static_cast<QMouseEvent*>(inEvent));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return onKeyEvent(inObject, inEvent);
    case QEvent::Resize:
        if (inObject == parent() && inObject->isWidgetType()) {
            const auto* resize = static_cast<QResizeEvent*>(inEvent);
            // The first resize of a widget has no valid old size and would move the box wrongly.
            // Otherwise the box moves by half the change and keeps its place relative to the
            // middle: a parent that goes from 800 to 1000 wide moves it by 100.
            if (resize->oldSize().isValid()) {
                const QSize change = resize->size() - resize->oldSize();
                move(pos() + QPoint(change.width() / 2, change.height() / 2));
            }
        }
        return false;
    // An accepted override tells Qt to send the key as an ordinary key press rather than trigger a
    // shortcut, so that combinations such as Ctrl+B reach onKeyEvent().
    case QEvent::ShortcutOverride:
        inEvent->accept();
        return true;
    case QEvent::ActionChanged:
    case QEvent::Shortcut:
        return true;
    case QEvent::NonClientAreaMouseButtonPress:
        inEvent->accept();
        textToolEditingFinished(true);
        return true;
    default:
        return false;
    }
}

bool VeskTextToolEdit::isObjectInteractionAllowedInTextEditMode(QObject* inObject) const
{
    if (!inObject)
        return false;
    if (inObject == this || inObject->property(kVeskIsTextToolContextMenu).isValid())
        return true;
    // Qt sends a mouse event to the window object before the widget under it, and the filter sees
    // both. Refusing objects that are not widgets would stop the click before its target is known.
    if (!inObject->isWidgetType())
        return true;
    auto* widget = static_cast<QWidget*>(inObject);
    if (isInDialog(widget))
        return true;
    // The helper counts only parents, so the widget itself is compared first.
    if (VXWidgetUtils::isAncestorWidget(widget, const_cast<VeskTextToolEdit*>(this)))
        return true;
    // Entries may be null and are then skipped.
    for (QWidget* allowed : mAllowedWidgets)
        if (allowed && (widget == allowed || VXWidgetUtils::isAncestorWidget(widget, allowed)))
            return true;
    return false;
}

bool VeskTextToolEdit::onMouseEvent(QObject* inObject, QMouseEvent* inEvent)
{
    if (!mFilterEvents)
        return false;
    // The event is swallowed, so the click that ends the editing does not also act on what lies
    // under it. Its release is swallowed too but does not finish a second time.
    if (onFilteredEvent(inObject)) {
        inEvent->accept();
        if (inEvent->type() != QEvent::MouseButtonRelease)
            textToolEditingFinished(true);
        return true;
    }
    // The viewport is a different object: its mouse events reach the return below and are
    // delivered as usual.
    if (inObject == this) {
        QTextEdit::eventFilter(inObject, inEvent);
        return true;
    }
    return false;
}

bool VeskTextToolEdit::willNewCharacterBeEntered(const QKeyEvent& inEvent) const
{
    if (inEvent.type() != QEvent::KeyPress || inEvent.text().isEmpty())
        return false;
    // Both can carry text of their own, yet they must keep working when the text has reached its
    // maximum length.
    if (inEvent.key() == Qt::Key_Backspace || inEvent.key() == Qt::Key_Delete)
        return false;
    if (inEvent.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Escape and Tab carry text but put nothing into the document; Return makes a paragraph, which counts.
    const QString text = inEvent.text();
    return std::any_of(text.begin(), text.end(),
                       [](QChar inChar) { return inChar.isPrint() || inChar == u'\r' || inChar == u'\n'; });
}

// The filter is off while the message box is open, as it would otherwise take the clicks and keys
// meant for the box. The earlier value is put back, not simply true.
void VeskTextToolEdit::showTooLong()
{
    const bool filtering = std::exchange(mFilterEvents, false);
    VeskMessageBox::warning(this, tr("String too long"),
                            tr("The maximum number of characters is %1").arg(mMaximumLength), QMessageBox::Ok,
                            QMessageBox::NoButton);
    mFilterEvents = filtering;
}

// Takes the keys for the edit wherever the focus is, except in a dialog or in a widget marked with
// kVeskOwnsTextToolKeyboardInput, such as the size field. The steps run in order: the length
// limit, the formatting keys, undo and redo, the special keys, and then plain typing.
bool VeskTextToolEdit::onKeyEvent(QObject* inObject, QEvent* inEvent)
{
    if (!mFilterEvents || !inObject)
        return false;
    auto* event = dynamic_cast<QKeyEvent*>(inEvent);
    QWidget* focus = QApplication::focusWidget();
    if (!event || !focus || focus->property(kVeskOwnsTextToolKeyboardInput).isValid())
        return false;
    // A dialog, such as the bar's colour dialog, keeps what is typed into it.
    if (isInDialog(focus))
        return false;

    bool handled = false;
    if (willNewCharacterBeEntered(*event) && document()->characterCount() > mMaximumLength - 1) {
        showTooLong();
        handled = true;
    } else {
        handled = handleTextPropertyKeys(inObject, event);
    }
    if (handled)
        return true;

    if (event->type() == QEvent::KeyPress) {
        if (event->matches(QKeySequence::Undo)) {
            newUndo();
            return true;
        }
        if (event->matches(QKeySequence::Redo)) {
            newRedo();
            return true;
        }
        const int key = event->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && window() != QApplication::activeWindow())
            return true;
        // Below mEscapeLimit characters, Escape ends the editing and accepts the text; from there
        // on it is passed to QTextEdit like other keys.
        if (key == Qt::Key_Escape && document()->characterCount() < mEscapeLimit) {
            textToolEditingFinished(true);
            event->accept();
            return true;
        }
        // The constructor lets Tab change the focus, so passing it on would move the user out of
        // the text.
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            return true;
        // Called directly, so that typing lands in the text even when a button of the bar has the
        // focus. Returning true stops the normal delivery, which would otherwise enter the
        // character twice.
        QTextEdit::keyPressEvent(event);
        return true;
    }
    QTextEdit::keyReleaseEvent(event);
    return true;
}

bool VeskTextToolEdit::handleTextPropertyKeys(QObject*, QKeyEvent* inEvent)
{
    if (inEvent->type() != QEvent::KeyPress || !(inEvent->modifiers() & Qt::ControlModifier))
        return false;
    switch (inEvent->key()) {
    // On many keyboards plus shares its key with the equals sign, so Ctrl with that key enlarges
    // the text without Shift.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        increaseFontSize();
        return true;
    case Qt::Key_Minus:
        decreaseFontSize();
        return true;
    case Qt::Key_B:
        toggleTextBold();
        return true;
    case Qt::Key_I:
        toggleTextItalics();
        return true;
    case Qt::Key_U:
        toggleTextUnderline();
        return true;
    default:
        return false;
    }
}

// One undo takes back the background step and a step of the document together. A second one finds
// the background step already undone and affects the document alone. The cursor is put back
// afterwards, as the document's undo would move it to the place of the change.
void VeskTextToolEdit::newUndo()
{
    if (mCustomUndo)
        mCustomUndo->undo();
    const QTextCursor saved = textCursor();
    QTextEdit::undo();
    setTextCursor(saved);
}

// Mirrors newUndo(): the background step is redone only if it was undone before, and the
// document's redo follows in any case.
void VeskTextToolEdit::newRedo()
{
    if (mCustomUndo)
        mCustomUndo->redo();
    const QTextCursor saved = textCursor();
    QTextEdit::redo();
    setTextCursor(saved);
}

#include "moc_VeskTextToolEdit.cpp"
