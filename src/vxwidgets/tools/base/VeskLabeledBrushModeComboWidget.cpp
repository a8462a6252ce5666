/*
 * Keeps a combo's rows and the brush modes they carry in step. Setting a mode looks up its row and
 * selects it; the base class then signals the new index, and onBrushModeIndexChanged() reads the
 * mode back out of that row and emits brushModeChanged(). No mode is stored beside the combo, so
 * the current row is the whole state.
 */
#include <vxwidgets/tools/base/VeskLabeledBrushModeComboWidget.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/tools/base/CodeCombo_p.h>

VeskLabeledBrushModeComboWidget::VeskLabeledBrushModeComboWidget(QWidget* inParent)
    : VeskLabeledComboWidget(inParent)
{
    addBrushMode(VXBrushModeErase, tr("Erase"));
    addBrushMode(VXBrushModePaint, tr("Paint"));
    setBrushMode(VXBrushModeErase);
    // Last, so that filling the combo reports nothing.
    connect(this, &VeskLabeledComboWidget::currentIndexChanged, this,
            &VeskLabeledBrushModeComboWidget::onBrushModeIndexChanged);
}

VeskLabeledBrushModeComboWidget::~VeskLabeledBrushModeComboWidget()
{
    // The base class is torn down after this body, when the object is no longer of this class; an
    // index change during that time must not reach the slot.
    disconnect(this, &VeskLabeledComboWidget::currentIndexChanged, this,
               &VeskLabeledBrushModeComboWidget::onBrushModeIndexChanged);
}

void VeskLabeledBrushModeComboWidget::addBrushMode(VXBrushMode inMode, const QString& inText)
{
    CodeCombo::append(*this, inMode, inText);
}

void VeskLabeledBrushModeComboWidget::clearBrushModes()
{
    setMinimumWidth(0);
    clear();
}

VXBrushMode VeskLabeledBrushModeComboWidget::currentBrushMode() const
{
    return brushModeFromIndex(currentIndex());
}

void VeskLabeledBrushModeComboWidget::setBrushMode(VXBrushMode brushMode)
{
    // With the two starting modes, Paint is found at row 1.
    setCurrentIndex(CodeCombo::find(*this, brushMode));
}

void VeskLabeledBrushModeComboWidget::setBrushModeAndBlockSignals(VXBrushMode inMode)
{
    const VXQtSignalBlocker blocker(this);
    setBrushMode(inMode);
}

void VeskLabeledBrushModeComboWidget::setBrushModeText(VXBrushMode inMode, const QString& inText)
{
    if (const int index = CodeCombo::find(*this, inMode); index >= 0)
        setItemText(index, inText);
}

VXBrushMode VeskLabeledBrushModeComboWidget::brushModeFromIndex(int inIndex) const
{
    return CodeCombo::at<VXBrushMode>(*this, inIndex);
}

void VeskLabeledBrushModeComboWidget::onBrushModeIndexChanged(int index)
{
    Q_EMIT brushModeChanged(brushModeFromIndex(index));
}

#include "moc_VeskLabeledBrushModeComboWidget.cpp"
