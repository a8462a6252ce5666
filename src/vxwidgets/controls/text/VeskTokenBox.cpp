#include <vxwidgets/controls/text/VeskTokenBox.h>

#include <vxwidgets/controls/fields/VeskFilePathValidator.h>
#include <vxwidgets/controls/text/VeskTokenBoxDelegate.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>

namespace {

/// Input stops once the text is longer than this.
constexpr int kMaximumLength = 255;
constexpr qreal kLineSpacing = 6;

bool isInvalidInFileName(QChar inCharacter)
{
    static const QList<QChar> kInvalid = VeskFilePathValidator().invalidCharacters();
    return kInvalid.contains(inCharacter);
}

} // namespace

const QString VeskTokenBox::kTokenMimeType = QStringLiteral("vx9/token");
const QString VeskTokenBox::kTokenTypeMimeType = QStringLiteral("vx9/token_type");

VeskTokenBox::VeskTokenBox(QWidget* inParent)
    : VeskTextEdit(inParent)
    , mDelegate(new VeskTokenBoxDelegate(this))
{
    setMouseTracking(true);
    setFont(VeskFont::mainFont());
    document()->documentLayout()->registerHandler(kTokenBoxType, mDelegate);
    connect(this, &QTextEdit::cursorPositionChanged, this, &VeskTokenBox::onCursorChanged);
    connect(this, &QTextEdit::currentCharFormatChanged, this, &VeskTokenBox::onCurrentCharFormatChanged);
}

VeskTokenBox::~VeskTokenBox()
{
    // The document outlives this class and its tokens.
    document()->documentLayout()->unregisterHandler(kTokenBoxType);
}

void VeskTokenBox::addTokenToEnd(const QString& inDisplayText, const QString& inTokenKey, const QString& inUserString,
                                 bool inUserFlag)
{
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    placeToken(
        end, {inDisplayText, inTokenKey, inUserString, {}, {}, !mLeftIconHoverOnly, !mRightIconHoverOnly, inUserFlag});
}

void VeskTokenBox::insertToken(QTextCursor& ioCursor, const QString& inDisplayText, const QString& inTokenKey)
{
    // currentCursor() is null until the caret has moved.
    if (ioCursor.isNull())
        ioCursor = textCursor();
    setTextCursor(ioCursor);
    placeToken(ioCursor, {inDisplayText, inTokenKey, {}, {}, {}, !mLeftIconHoverOnly, !mRightIconHoverOnly, true});
}

void VeskTokenBox::placeToken(QTextCursor& ioCursor, VeskTokenBoxUserData inToken)
{
    mTokens.push_back(std::make_unique<VeskTokenBoxUserData>(std::move(inToken)));

    QTextCharFormat format;
    format.setObjectType(kTokenBoxType);
    format.setProperty(kTokenUserDataPtr, QVariant::fromValue(mTokens.back().get()));
    // A pill is taller than the text. Hung from the top of the line it shares its middle with the text beside it;
    // on the baseline it would lift the line by the text's descent, push that text below the pill's own and make a
    // one-line box scroll.
    format.setVerticalAlignment(QTextCharFormat::AlignTop);

    ioCursor.beginEditBlock();
    ioCursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    ioCursor.endEditBlock();
}

void VeskTokenBox::clearTokens()
{
    clear();
    mTokens.clear();
}

QString VeskTokenBox::getParsedText() const
{
    QString text;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin())
            text += u'\n';
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            if (fragment.charFormat().objectType() != kTokenBoxType)
                text += fragment.text();
            else if (const VeskTokenBoxUserData* token = VeskTokenBoxDelegate::tokenOf(fragment.charFormat()))
                text += QStringLiteral("{%1}").arg(token->tokenKey);
        }
    }
    return text;
}

void VeskTokenBox::setLeftIcon(int inCode, bool inHoverOnly)
{
    mLeftIconHoverOnly = inHoverOnly;
    mDelegate->setLeftIcon(inCode);
}

void VeskTokenBox::setRightIcon(int inCode, bool inHoverOnly)
{
    mRightIconHoverOnly = inHoverOnly;
    mDelegate->setRightIcon(inCode);
}

QPoint VeskTokenBox::toDocument(QPoint inViewportPosition) const
{
    return inViewportPosition + QPoint(0, verticalScrollBar()->value());
}

VeskTokenBoxUserData* VeskTokenBox::tokenAt(QPoint inViewportPosition) const
{
    return VeskTokenBoxDelegate::tokenOf(document()->documentLayout()->formatAt(toDocument(inViewportPosition)));
}

VeskTokenBoxUserData* VeskTokenBox::tokenWithIconAt(QPoint inDocumentPosition) const
{
    // Deleted tokens keep their rectangles, so the search goes through the document and not through mTokens.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange& range : block.textFormats()) {
            VeskTokenBoxUserData* token = VeskTokenBoxDelegate::tokenOf(range.format);
            if (token
                && (token->leftIconRect.contains(inDocumentPosition)
                    || token->rightIconRect.contains(inDocumentPosition)))
                return token;
        }
    }
    return nullptr;
}

void VeskTokenBox::mousePressEvent(QMouseEvent* inEvent)
{
    mDragStarted = false;
    mPressPosition = inEvent->pos();

    const QPoint position = toDocument(inEvent->pos());
    VeskTokenBoxUserData* token = tokenWithIconAt(position);
    if (!token) {
        QTextEdit::mousePressEvent(inEvent);
        return;
    }

    const QScopedValueRollback suppressed(mCursorTrackingSuppressed, true);
    const QPoint globalPosition = viewport()->mapToGlobal(inEvent->pos());
    if (token->leftIconRect.contains(position))
        Q_EMIT leftIconClicked(globalPosition, token);
    else
        Q_EMIT rightIconClicked(globalPosition, token);
    inEvent->accept();
}

void VeskTokenBox::mouseMoveEvent(QMouseEvent* inEvent)
{
    mMousePosition = toDocument(inEvent->pos());
    if (tokenWithIconAt(mMousePosition))
        viewport()->setCursor(Qt::ArrowCursor);
    else if (!isReadOnly())
        viewport()->setCursor(Qt::IBeamCursor);

    // A menu opened from an icon swallows the release, so the buttons are asked as well.
    if (mSupportsDrags && mPressPosition && inEvent->buttons() != Qt::NoButton
        && (inEvent->pos() - *mPressPosition).manhattanLength() >= QApplication::startDragDistance()) {
        if (const VeskTokenBoxUserData* token = tokenAt(inEvent->pos())) {
            dragToken(*token);
            inEvent->accept();
        }
    }
    if (!mDragStarted)
        QTextEdit::mouseMoveEvent(inEvent);
    viewport()->update();
}

void VeskTokenBox::dragToken(const VeskTokenBoxUserData& inToken)
{
    viewport()->setCursor(Qt::ArrowCursor);
    auto* payload = new QMimeData;
    payload->setData(mMimeType, inToken.displayText.toUtf8());
    payload->setData(kTokenTypeMimeType, inToken.tokenKey.toUtf8());

    mDragStarted = true;
    mPressPosition.reset();
    auto* drag = new QDrag(this);
    drag->setMimeData(payload);
    drag->exec(Qt::MoveAction);
}

void VeskTokenBox::mouseReleaseEvent(QMouseEvent* inEvent)
{
    mPressPosition.reset();
    if (!mDragStarted)
        QTextEdit::mouseReleaseEvent(inEvent);
}

void VeskTokenBox::mouseDoubleClickEvent(QMouseEvent* inEvent)
{
    QTextEdit::mouseDoubleClickEvent(inEvent);
    if (const VeskTokenBoxUserData* token = tokenAt(inEvent->pos())) {
        inEvent->accept();
        Q_EMIT doubleClick(token->displayText);
    }
}

bool VeskTokenBox::refusesKey(const QKeyEvent& inKey) const
{
    const bool isInvalid = !inKey.text().isEmpty() && isInvalidInFileName(inKey.text().front());
    if (mFilesystemFilter && (inKey.key() == Qt::Key_Return || isInvalid))
        return true;
    const bool deletes = inKey.key() == Qt::Key_Delete || inKey.key() == Qt::Key_Backspace;
    return !deletes && toPlainText().size() > kMaximumLength;
}

void VeskTokenBox::keyPressEvent(QKeyEvent* inEvent)
{
    // VeskTextEdit only reports the end of editing on Return; here the key breaks the line as well.
    if (!mFilesystemFilter && inEvent->key() == Qt::Key_Return)
        QTextEdit::keyPressEvent(inEvent);

    if (refusesKey(*inEvent)) {
        QApplication::beep();
        inEvent->ignore();
    } else {
        VeskTextEdit::keyPressEvent(inEvent);
    }
}

/// As much of a text as could have been typed in its place. Beeps if that is not all of it.
QString VeskTokenBox::admittedPart(const QString& inText) const
{
    QString admitted = inText;
    admitted.removeIf([this](QChar inCharacter) {
        // The text document also starts a new block at the two marks with which it frames a table or a frame.
        const bool breaksLine = QStringView(u"\n\r\u2028\u2029\uFDD0\uFDD1").contains(inCharacter);
        return inCharacter == QChar::ObjectReplacementCharacter
               || (mFilesystemFilter && (breaksLine || isInvalidInFileName(inCharacter)));
    });

    const qsizetype kept = toPlainText().size() - textCursor().selectedText().size();
    admitted.truncate(kMaximumLength + 1 - kept);
    if (!admitted.isEmpty() && admitted.back().isHighSurrogate())
        admitted.chop(1);

    if (admitted != inText)
        QApplication::beep();
    return admitted;
}

void VeskTokenBox::inputMethodEvent(QInputMethodEvent* inEvent)
{
    inEvent->setCommitString(admittedPart(inEvent->commitString()), inEvent->replacementStart(),
                             inEvent->replacementLength());
    QTextEdit::inputMethodEvent(inEvent);
}

void VeskTokenBox::insertFromMimeData(const QMimeData* inSource)
{
    if (const QString text = admittedPart(inSource->text()); !text.isEmpty() && !isReadOnly()) {
        insertPlainText(text);
        ensureCursorVisible();
    }
}

// The caret stays where it is across a change of focus, so VeskTextEdit's handling is passed over.
void VeskTokenBox::focusInEvent(QFocusEvent* inEvent)
{
    QTextEdit::focusInEvent(inEvent);
}

void VeskTokenBox::focusOutEvent(QFocusEvent* inEvent)
{
    mSavedCursor = textCursor();
    const QScopedValueRollback suppressed(mCursorTrackingSuppressed, true);
    QTextEdit::focusOutEvent(inEvent);
    mMousePosition = {};
    mPressPosition.reset();
}

void VeskTokenBox::leaveEvent(QEvent* inEvent)
{
    for (const auto& token : mTokens) {
        token->leftIconVisible &= !mLeftIconHoverOnly;
        token->rightIconVisible &= !mRightIconHoverOnly;
    }
    mMousePosition = {};
    viewport()->update();
    VeskTextEdit::leaveEvent(inEvent);
}

void VeskTokenBox::onCursorChanged()
{
    if (!mCursorTrackingSuppressed)
        mSavedCursor = textCursor();
}

void VeskTokenBox::onCurrentCharFormatChanged(const QTextCharFormat&)
{
    QTextBlockFormat format = mSavedCursor.blockFormat();
    if (mSavedCursor.isNull() || format.bottomMargin() == kLineSpacing)
        return;
    format.setBottomMargin(kLineSpacing);
    mSavedCursor.setBlockFormat(format);
}

#include "moc_VeskTokenBox.cpp"
