#include <vxwidgets/controls/fields/VeskLineEditBase.h>

#include <vxcore/platform/VXQtLocale.h>
#include <vxwidgets/controls/fields/TextFieldLook_p.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskLineEditPainter_p.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QKeyEvent>
#include <QStylePainter>
#include <QTimer>

namespace {

bool endsEditing(const QKeyEvent& inKey)
{
    return !inKey.isAutoRepeat() && (inKey.key() == Qt::Key_Tab || inKey.key() == Qt::Key_Return);
}

/// Beyond the line edit's own two pixels: the text of a field starts at one distance from its edge, whatever its border
/// style, as the style sets in the text of a stock field in a box and the text edits set in theirs. A round end of a
/// line edit's height curves away above and below the text, and needs no more.
constexpr int kTextInset = VeskLineEditPainter::kBoxedTextInset;

/// QLineEdit sets its text this far in from its margins, and a number fitted closely to its field wants at least as
/// much clear room between its digits and the field's edge.
constexpr int kLineEditOwnMargin = 2;
constexpr int kClearOfEdge = 2;

bool isGroupSeparator(const QKeyEvent& inKey)
{
    return !inKey.text().isEmpty() && inKey.text() == VXQtLocale().groupSeparator();
}

} // namespace

VeskLineEditBase::VeskLineEditBase(QWidget* inParent)
    : QLineEdit(inParent)
{
}

void VeskLineEditBase::setBorderStyle(BorderStyle inStyle)
{
    if (mBorderStyle == inStyle)
        return;
    mBorderStyle = inStyle;
    updateTextInset();
    update();
}

void VeskLineEditBase::setInsetsTextFromPanel(bool inInsets)
{
    mInsetsText = inInsets;
    updateTextInset();
}

void VeskLineEditBase::updateTextInset()
{
    if (textMargins() != mTextInset)
        return;
    int side = 0;
    if (mInsetsText && (hasFrame() || mBorderStyle != BorderNone))
        side = kTextInset;
    else if (mBorderStyle != BorderNone && hasFrame())
        side = std::max(VeskStyleTheme::instance().fieldBorderWidth() + kClearOfEdge - kLineEditOwnMargin, 0);
    mTextInset = QMargins(side, 0, side, 0);
    setTextMargins(mTextInset);
}

QSize VeskLineEditBase::sizeHint() const
{
    return fontMetrics().tightBoundingRect(QStringLiteral("99999.9")).size();
}

void VeskLineEditBase::initStyleOption(QStyleOptionFrame* outOption) const
{
    QLineEdit::initStyleOption(outOption);
    // QLineEdit asks for a panel too, after ours; were it sunken, the style would draw a second border.
    outOption->state.setFlag(QStyle::State_Sunken, false);
    TextFieldLook::setTextColor(*outOption);
}

bool VeskLineEditBase::event(QEvent* inEvent)
{
    switch (inEvent->type()) {
    case QEvent::ShortcutOverride:
        if (endsEditing(*static_cast<QKeyEvent*>(inEvent)))
            inEvent->accept();
        break;
    case QEvent::KeyPress:
        if (mExcludeLocaleGroupSeparator && isGroupSeparator(*static_cast<QKeyEvent*>(inEvent)))
            return true;
        break;
    default:
        if (TextFieldLook::changesTextColor(*inEvent))
            setPaletteTextColor(underMouse(), !isEnabled());
        break;
    }
    return QLineEdit::event(inEvent);
}

void VeskLineEditBase::paintEvent(QPaintEvent* inEvent)
{
    VeskStyleOptionLineEdit option;
    initStyleOption(&option);
    option.borderStyle = mBorderStyle;
    QStylePainter(this).drawPrimitive(QStyle::PE_PanelLineEdit, option);
    QLineEdit::paintEvent(inEvent);
}

void VeskLineEditBase::focusInEvent(QFocusEvent* inEvent)
{
    QLineEdit::focusInEvent(inEvent);
    // Queued, or the click that brought the focus would undo the selection.
    if (mSelectAllOnFocus)
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void VeskLineEditBase::enterEvent(QEnterEvent* inEvent)
{
    QLineEdit::enterEvent(inEvent);
    setPaletteTextColor(true, !isEnabled());
}

void VeskLineEditBase::leaveEvent(QEvent* inEvent)
{
    setPaletteTextColor(false, !isEnabled());
    QLineEdit::leaveEvent(inEvent);
}

void VeskLineEditBase::setPaletteTextColor(bool isHighlighted, bool isDisabled)
{
    setPalette(TextFieldLook::withTextColor(palette(), isHighlighted, isDisabled));
}

#include "moc_VeskLineEditBase.cpp"
