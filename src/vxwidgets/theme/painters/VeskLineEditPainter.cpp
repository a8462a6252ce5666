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
    // A field without a border style is bare text on its surface, and has no box to draw an edge around.
    const bool boxed = inOption.borderStyle != VeskTextFieldKinds::BorderNone;
    inPainter->setPen(boxed ? mTheme->fieldBorderPen(&inOption) : QPen(Qt::NoPen));
    inPainter->setBrush(mTheme->lineEditBackgroundBrush(&inOption));
    drawRoundedRectWithRadii(inPainter, inOption.rect, left, right, left, right);
}
