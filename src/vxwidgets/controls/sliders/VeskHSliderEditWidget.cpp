/*
 * Marks the row's slider as one that stands beside a field, and can give several rows' labels one
 * minimum width.
 */
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>

#include <vxwidgets/controls/labels/VeskLabel.h>

VeskHSliderEditWidget::VeskHSliderEditWidget(QWidget* inParent)
    : VeskHSliderEditWidgetBase(inParent)
{
    slider()->setSliderStyle(VeskHSliderBase::StandardEditStyle);
}

void VeskHSliderEditWidget::alignLabelsAndSliders(const QList<VeskHSliderEditWidget*>& inRows)
{
    int width = 0;
    for (const VeskHSliderEditWidget* row : inRows) {
        // Counting the present minimums means that a repeated call can widen labels but never
        // narrow them.
        width = std::max(width, row->label()->minimumWidth());
        if (const QString text = row->labelText(); !text.isEmpty()) {
            const QFontMetrics metrics = row->label()->fontMetrics();
            // A text 60 wide with average characters of 6 asks for 72.
            width = std::max(width, metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth());
        }
    }
    for (const VeskHSliderEditWidget* row : inRows)
        row->label()->setMinimumWidth(width);
}

#include "moc_VeskHSliderEditWidget.cpp"
