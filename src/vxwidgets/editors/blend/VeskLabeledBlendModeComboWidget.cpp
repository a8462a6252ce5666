#include <vxwidgets/editors/blend/VeskLabeledBlendModeComboWidget.h>

#include <vxwidgets/editors/blend/BlendModes_p.h>

#include <vxcore/platform/VXQtSignalBlocker.h>

VeskLabeledBlendModeComboWidget::VeskLabeledBlendModeComboWidget(QWidget* inParent)
    : VeskLabeledComboWidget(inParent)
{
    VXBlendModeRegisterMetaType();
    fill();
    // A hovered row is reported once the event that highlighted it has been handled.
    connect(this, &VeskLabeledComboWidget::highlighted, this,
            &VeskLabeledBlendModeComboWidget::onBlendModeIndexChanging, Qt::QueuedConnection);
    connect(this, &VeskLabeledComboWidget::currentIndexChanged, this,
            &VeskLabeledBlendModeComboWidget::onBlendModeIndexChanged);
    connect(this, &VeskLabeledComboWidget::activated, this, &VeskLabeledBlendModeComboWidget::onBlendModeIndexChanged);
}

VeskLabeledBlendModeComboWidget::~VeskLabeledBlendModeComboWidget()
{
    // The base's combo box outlives this part of the object and may still report changes while it is taken down.
    disconnect(this, &VeskLabeledComboWidget::highlighted, this,
               &VeskLabeledBlendModeComboWidget::onBlendModeIndexChanging);
    disconnect(this, &VeskLabeledComboWidget::currentIndexChanged, this,
               &VeskLabeledBlendModeComboWidget::onBlendModeIndexChanged);
}

void VeskLabeledBlendModeComboWidget::fill()
{
    int group = BlendModes::kStandard.front().group;
    for (const BlendModes::Entry& entry : BlendModes::kStandard) {
        if (entry.group != group)
            insertSeparator(count());
        group = entry.group;
        addItem(tr(entry.label), BlendModes::dataOf(entry.mode));
    }
    setMaxVisibleItems(count());
}

void VeskLabeledBlendModeComboWidget::setBlendMode(VXBlendMode inMode)
{
    setCurrentIndex(findData(BlendModes::dataOf(inMode), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void VeskLabeledBlendModeComboWidget::setBlendModeAndBlockSignals(VXBlendMode inMode)
{
    const VXQtSignalBlocker blocker(this);
    setBlendMode(inMode);
}

int VeskLabeledBlendModeComboWidget::blendModeFromIndex(int inIndex) const
{
    return itemData(inIndex, Qt::UserRole).toInt();
}

void VeskLabeledBlendModeComboWidget::nextBlendMode()
{
    stepToMode(1);
}

void VeskLabeledBlendModeComboWidget::prevBlendMode()
{
    stepToMode(-1);
}

void VeskLabeledBlendModeComboWidget::stepToMode(int inStep)
{
    for (int row = currentIndex() + inStep; row >= 0 && row < count(); row += inStep) {
        if (itemData(row, Qt::UserRole).isValid()) {
            setCurrentIndex(row);
            return;
        }
    }
}

void VeskLabeledBlendModeComboWidget::useNonPhotoshopBlendingModes(bool inUse)
{
    if (inUse && !mUsingExtraModes) {
        insertSeparator(count());
        for (const BlendModes::Entry& entry : BlendModes::kExtra)
            addItem(tr(entry.label), BlendModes::dataOf(entry.mode));
    } else if (!inUse && mUsingExtraModes) {
        for (const BlendModes::Entry& entry : BlendModes::kExtra)
            removeItem(findData(BlendModes::dataOf(entry.mode)));
        removeItem(count() - 1);
    }
    setMaxVisibleItems(count());
    mUsingExtraModes = inUse;
}

void VeskLabeledBlendModeComboWidget::onBlendModeIndexChanging(int inIndex)
{
    // No row, or a separator, is no mode: reporting 0 would have a host write a mode that does not exist.
    const QVariant data = itemData(inIndex, Qt::UserRole);
    if (data.isValid())
        Q_EMIT blendModeChanging(VXBlendMode(data.toInt()));
}

void VeskLabeledBlendModeComboWidget::onBlendModeIndexChanged(int inIndex)
{
    const QVariant data = itemData(inIndex, Qt::UserRole);
    if (data.isValid())
        Q_EMIT blendModeChanged(VXBlendMode(data.toInt()));
}

#include "moc_VeskLabeledBlendModeComboWidget.cpp"
