/*
 * Offers four fixed choices and translates the combo box's row signals into signals that carry an
 * option. Each row stores its option as data, so values are found by data and not by position.
 */
#include <vxwidgets/controls/choices/VeskWacomComboBox.h>

#include <vxwidgets/theme/VeskFont.h>

VeskWacomComboBoxBase::VeskWacomComboBoxBase(QWidget* inParent)
    : VeskComboBoxBase(inParent)
{
    addItem(tr("None"), int(WacomOptionNone));
    addItem(tr("Opacity"), int(WacomOptionOpacity));
    addItem(tr("Brush Size"), int(WacomOptionBrushSize));
    addItem(tr("Both"), int(WacomOptionBoth));

    connect(this, &QComboBox::highlighted, this, &VeskWacomComboBoxBase::onIndexChanging);
    connect(this, &QComboBox::currentIndexChanged, this, &VeskWacomComboBoxBase::onIndexChanged);
}

void VeskWacomComboBoxBase::setValue(WacomOption inOption)
{
    // An option that no row holds gives -1, which leaves nothing selected.
    setCurrentIndex(findData(int(inOption)));
}

void VeskWacomComboBoxBase::setValueAndBlockSignals(WacomOption inOption)
{
    // This also silences currentIndexChanged(), so onIndexChanged() does not run.
    blockSignals(true);
    setValue(inOption);
    blockSignals(false);
}

void VeskWacomComboBoxBase::onIndexChanging(int inIndex)
{
    Q_EMIT wacomOptionChanging(wacomOptionFromIndex(inIndex));
}

void VeskWacomComboBoxBase::onIndexChanged(int inIndex)
{
    Q_EMIT wacomOptionChanged(wacomOptionFromIndex(inIndex));
}

VeskWacomComboBox::VeskWacomComboBox(QWidget* inParent)
    : VeskWacomComboBoxBase(inParent)
{
    setFont(VeskFont::mainFont());
}

#include "moc_VeskWacomComboBox.cpp"
