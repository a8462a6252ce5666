/*
 * Fills a combo box with named gradient shapes and turns its index signals into signals that carry
 * a shape. Each entry keeps its shape beside its text, so both directions go through CodeCombo:
 * index to shape when reporting, shape to index when selecting. The widget listens to its own
 * inherited signals, which is why blocking the signals of this one object silences the reports
 * too.
 */
#include <vxwidgets/tools/masking/VeskLabeledGradientShapeComboWidget.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/tools/base/CodeCombo_p.h>

VeskLabeledGradientShapeComboWidget::VeskLabeledGradientShapeComboWidget(QWidget* inParent)
    : VeskLabeledComboWidget(inParent)
{
    fill();
}

VeskLabeledGradientShapeComboWidget::VeskLabeledGradientShapeComboWidget(QWidget* inParent, const QFont& inFont)
    : VeskLabeledComboWidget(inParent)
{
    setFont(inFont);
    fill();
}

// Removes the connections from the widget to itself while its slots still exist; once this body
// has ended, a signal from the base class would reach an object that is no longer of this type.
VeskLabeledGradientShapeComboWidget::~VeskLabeledGradientShapeComboWidget()
{
    disconnect(this, &VeskLabeledComboWidget::highlighted, this, &VeskLabeledGradientShapeComboWidget::onHighlighted);
    disconnect(this, &VeskLabeledComboWidget::currentIndexChanged, this,
               &VeskLabeledGradientShapeComboWidget::onCurrentIndexChanged);
}

// Called once by each constructor; a second call would double the entries and the connections. The
// calls set the order in the list: Gradient comes third, so index 2 stands for
// VXPreviewGradientShapeLinear.
void VeskLabeledGradientShapeComboWidget::fill()
{
    addGradientShape(VXPreviewGradientShapeCenter, tr("Center"));
    addGradientShape(VXPreviewGradientShapeEdges, tr("Edges"));
    addGradientShape(VXPreviewGradientShapeLinear, tr("Gradient"));
    addGradientShape(VXPreviewGradientShapeLinearInverted, tr("Gradient Inverted"));
    addGradientShape(VXPreviewGradientShapeReflected, tr("Reflected Gradient"));
    addGradientShape(VXPreviewGradientShapeReflectedInverted, tr("Reflected Gradient Inverted"));
    // After the entries, so that the first becoming current reports nothing.
    connect(this, &VeskLabeledComboWidget::highlighted, this, &VeskLabeledGradientShapeComboWidget::onHighlighted);
    connect(this, &VeskLabeledComboWidget::currentIndexChanged, this,
            &VeskLabeledGradientShapeComboWidget::onCurrentIndexChanged);
}

void VeskLabeledGradientShapeComboWidget::addGradientShape(VXPreviewGradientShape inShape, const QString& inText)
{
    CodeCombo::append(*this, inShape, inText);
}

VXPreviewGradientShape VeskLabeledGradientShapeComboWidget::gradientShapeFromIndex(int inIndex) const
{
    return CodeCombo::at<VXPreviewGradientShape>(*this, inIndex);
}

void VeskLabeledGradientShapeComboWidget::setGradientShape(VXPreviewGradientShape gradientShape)
{
    setCurrentIndex(CodeCombo::find(*this, gradientShape));
}

void VeskLabeledGradientShapeComboWidget::setGradientShapeAndBlockSignals(VXPreviewGradientShape inShape)
{
    // Lasts until the function returns, so the index changes without onCurrentIndexChanged()
    // running or a listener being told.
    const VXQtSignalBlocker blocker(this);
    setGradientShape(inShape);
}

void VeskLabeledGradientShapeComboWidget::onHighlighted(int index)
{
    // Only a preview: the current entry has not changed yet, so the shape comes from the index
    // passed in.
    Q_EMIT gradientShapeChangingSignal(gradientShapeFromIndex(index));
}

void VeskLabeledGradientShapeComboWidget::onCurrentIndexChanged(int index)
{
    Q_EMIT gradientShapeChangedSignal(gradientShapeFromIndex(index));
}

#include "moc_VeskLabeledGradientShapeComboWidget.cpp"
