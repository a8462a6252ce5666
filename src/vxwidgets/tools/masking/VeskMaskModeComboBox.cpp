/*
 * Offers the preview modes of a mask as a combo box and reports them as mode values instead of
 * indexes. The base class holds the items and all the conversion; the class derived from it adds
 * only the font. Selecting by value looks up the index first, and the resulting index change is
 * what emits the signal.
 */
#include <vxwidgets/tools/masking/VeskMaskModeComboBox.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/tools/base/CodeCombo_p.h>

VeskMaskModeComboBoxBase::VeskMaskModeComboBoxBase(QWidget* inParent)
    : VeskComboBoxBase(inParent)
{
    // The order is that of the list; White is third, so choosing it reports index 2, which
    // onIndexChanged() turns back into VXPreviewContentModeWhite.
    CodeCombo::append(*this, VXPreviewContentModeNone, tr("None"));
    CodeCombo::append(*this, VXPreviewContentModeOverlay, tr("Overlay"));
    CodeCombo::append(*this, VXPreviewContentModeWhite, tr("White"));
    CodeCombo::append(*this, VXPreviewContentModeDark, tr("Dark"));
    CodeCombo::append(*this, VXPreviewContentModeGrayscale, tr("Grayscale"));
    // After the items, so that the first one becoming current reports nothing.
    connect(this, &QComboBox::highlighted, this, &VeskMaskModeComboBoxBase::onIndexChanging);
    connect(this, &QComboBox::currentIndexChanged, this, &VeskMaskModeComboBoxBase::onIndexChanged);
}

VXPreviewContentMode VeskMaskModeComboBoxBase::currentValue() const
{
    return maskModeFromIndex(currentIndex());
}

void VeskMaskModeComboBoxBase::setValue(VXPreviewContentMode maskMode)
{
    // Setting the mode that is already current emits nothing, because QComboBox reports only real
    // changes.
    setCurrentIndex(CodeCombo::find(*this, maskMode));
}

void VeskMaskModeComboBoxBase::setValueAndBlockSignals(VXPreviewContentMode inMaskMode)
{
    // Blocks the combo box's own signals until the function returns, so neither onIndexChanged()
    // nor a host hears of the change.
    const VXQtSignalBlocker blocker(this);
    setValue(inMaskMode);
}

VXPreviewContentMode VeskMaskModeComboBoxBase::maskModeFromIndex(int inIndex) const
{
    return CodeCombo::at<VXPreviewContentMode>(*this, inIndex);
}

void VeskMaskModeComboBoxBase::onIndexChanging(int index)
{
    Q_EMIT maskModeChanging(maskModeFromIndex(index));
}

void VeskMaskModeComboBoxBase::onIndexChanged(int index)
{
    Q_EMIT maskModeChanged(maskModeFromIndex(index));
}

VeskMaskModeComboBox::VeskMaskModeComboBox(QWidget* inParent)
    : VeskMaskModeComboBoxBase(inParent)
{
    setFont(VeskFont::mainFont());
}

#include "moc_VeskMaskModeComboBox.cpp"
