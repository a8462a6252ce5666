#include <vxwidgets/theme/painters/VeskLineEditPainter_p.h>

#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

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
