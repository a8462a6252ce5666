#include <vxwidgets/theme/painters/VeskLineEditPainter_p.h>

#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

/// The editor inside a spin box or combo box sits on that control's face, and needs none of its own.
bool isEmbeddedEditor(const QWidget* inWidget)
{
    const auto* editor = qobject_cast<const QLineEdit*>(inWidget);
    return editor && (qobject_cast<QAbstractSpinBox*>(editor->parent()) || qobject_cast<QComboBox*>(editor->parent()));
}

/// A field gets an edge unless it is bare text on its surface, by its border style or, as an item view's editor is,
/// by having its frame turned off.
bool hasEdge(const VeskStyleOptionLineEdit& inOption, const QWidget* inWidget)
{
    const auto* editor = qobject_cast<const QLineEdit*>(inWidget);
    return inOption.borderStyle != VeskTextFieldKinds::BorderNone && (!editor || editor->hasFrame());
}

/// Whether a stock line edit stands in a box with an edge: a sunken frame is what gets one, and QLineEdit asks for that
/// whenever its frame is on.
bool isStockBoxedField(const QStyleOptionFrame& inOption, const QWidget* inWidget)
{
    const auto* editor = qobject_cast<const QLineEdit*>(inWidget);
    return editor && editor->hasFrame() && !isEmbeddedEditor(inWidget) && inOption.state.testFlag(QStyle::State_Sunken);
}

} // namespace

void VeskLineEditPainter::drawPanel(const VeskStyleOptionLineEdit& inOption, QPainter* inPainter,
                                    const QWidget* inWidget) const
{
    if (isEmbeddedEditor(inWidget))
        return;

    const int left = mTheme->lineEditLeftRadius(&inOption);
    const int right = mTheme->lineEditRightRadius(&inOption);

    const VeskPainterGuard guard(inPainter);
    if (left <= 0 || right <= 0)
        inPainter->setClipRect(inOption.rect, Qt::IntersectClip);
    inPainter->setPen(hasEdge(inOption, inWidget) ? mTheme->fieldBorderPen(&inOption) : QPen(Qt::NoPen));
    inPainter->setBrush(mTheme->lineEditBackgroundBrush(&inOption));
    drawRoundedRectWithRadii(inPainter, inOption.rect, left, right, left, right);
}

QRect VeskLineEditPainter::stockContentsRect(const QStyleOptionFrame& inOption, const QRect& inContents,
                                             const QWidget* inWidget) const
{
    if (!isStockBoxedField(inOption, inWidget))
        return inContents;
    return inContents.adjusted(kBoxedTextInset, 0, -kBoxedTextInset, 0);
}

QMargins VeskLineEditPainter::textEditViewportMargins(qreal inDocumentMargin)
{
    const int side = std::max(kBoxedTextInset + kLineEditOwnMargin - int(inDocumentMargin), 0);
    return {side, 0, side, 0};
}

QSize VeskLineEditPainter::stockSizeFromContents(const QStyleOptionFrame& inOption, const QSize& inSize,
                                                 const QWidget* inWidget) const
{
    if (!isStockBoxedField(inOption, inWidget))
        return inSize;
    return inSize + QSize(2 * kBoxedTextInset, 0);
}

namespace {

/// The library's text edits draw their box themselves, by their border style, and with none they have no edge.
bool drawsItsOwnBox(const QWidget* inWidget)
{
    return (qobject_cast<const QTextEdit*>(inWidget) || qobject_cast<const QPlainTextEdit*>(inWidget))
           && inWidget->property("borderStyle").isValid();
}

} // namespace

bool VeskLineEditPainter::isTextEditFrame(const QStyleOptionFrame& inOption, const QWidget* inWidget)
{
    if (inOption.frameShape != QFrame::StyledPanel)
        return false;
    if (drawsItsOwnBox(inWidget))
        return true;
    // Read-only, as a text browser is, the text is a document to read rather than a field.
    const auto* edit = qobject_cast<const QTextEdit*>(inWidget);
    const auto* plainEdit = qobject_cast<const QPlainTextEdit*>(inWidget);
    return (edit && !edit->isReadOnly()) || (plainEdit && !plainEdit->isReadOnly());
}

void VeskLineEditPainter::drawTextEditFrame(const QStyleOptionFrame& inOption, QPainter* inPainter,
                                            const QWidget* inWidget) const
{
    // A frame left under such a box, as QPlainTextEdit keeps one, would be a second edge, or one where it has none.
    if (drawsItsOwnBox(inWidget))
        return;
    VeskStyleOptionLineEdit field(inOption);
    field.borderStyle = VeskTextFieldKinds::BorderHighlight;
    drawPanel(field, inPainter, inWidget);
}
