/*
 * Keeps a single host widget in a column without margins, and swaps it in place when another one
 * arrives.
 */
#include <vxwidgets/tools/masking/VeskMaskingBrushShapeWidget.h>

#include <vxwidgets/theme/Forms_p.h>

VeskMaskingBrushShapeWidget::VeskMaskingBrushShapeWidget(QWidget* inParent)
    : VeskPaneControlsWidget(inParent)
{
    using namespace Forms;
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    Column{name("verticalLayout"), margins(0), spacing(0)}.attachTo(this);
}

void VeskMaskingBrushShapeWidget::setContentWidget(QWidget* inWidget)
{
    if (!inWidget || inWidget == mContent)
        return;
    QLayout* column = layout();
    QLayoutItem* first = column->itemAt(0);
    QWidget* previous = first ? first->widget() : nullptr;
    // The layout, not mContent, tells whether there is a widget to replace.
    if (!previous) {
        column->addWidget(inWidget);
    } else {
        // replaceWidget() hands back the old layout item, which the caller then owns. The old
        // widget itself survives that and is deleted separately.
        delete column->replaceWidget(previous, inWidget, Qt::FindChildrenRecursively);
        delete previous;
    }
    mContent = inWidget;
}

void VeskMaskingBrushShapeWidget::showEvent(QShowEvent* inEvent)
{
    VeskPaneControlsWidget::showEvent(inEvent);
}

#include "moc_VeskMaskingBrushShapeWidget.cpp"
