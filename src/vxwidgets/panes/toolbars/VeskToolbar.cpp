/*
 * Lays out widgets in one row or column and keeps the buttons among them in a shared button group.
 * The add and insert methods all end in insertWidgetAt(), and the removals in removeItem(), so
 * layout and group change together there. The group-only methods change membership without
 * touching the layout.
 */
#include <vxwidgets/panes/toolbars/VeskToolbar.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>

#include <QBoxLayout>
#include <QButtonGroup>

namespace {

QBoxLayout* createLayout(VeskToolbar::LayoutType inType, QWidget* inToolbar)
{
    if (inType == VeskToolbar::Horizontal)
        return new QHBoxLayout(inToolbar);
    return new QVBoxLayout(inToolbar);
}

} // namespace

VeskToolbar::VeskToolbar(QWidget* inParent, LayoutType inType)
    : VeskFrame(inParent)
    , mLayout(createLayout(inType, this))
    , mButtonGroup(new QButtonGroup(this))
{
    setFrameShape(NoFrame);
    mLayout->setSpacing(0);
    mLayout->setContentsMargins({});
}

void VeskToolbar::addButton(VeskButton* inButton)
{
    insertWidgetAt(count(), inButton);
}

void VeskToolbar::addButton(VeskToolButton* inButton)
{
    insertWidgetAt(count(), inButton);
}

void VeskToolbar::addCheckBox(VeskCheckBox* inCheckBox)
{
    insertWidgetAt(count(), inCheckBox);
}

void VeskToolbar::addToolbar(VeskToolbar* inToolbar)
{
    insertWidgetAt(count(), inToolbar);
}

void VeskToolbar::insertButtonAt(int inIndex, VeskToolButton* inButton)
{
    insertWidgetAt(inIndex, inButton);
}

void VeskToolbar::insertToolbarAt(int inIndex, VeskToolbar* inToolbar)
{
    insertWidgetAt(inIndex, inToolbar);
}

void VeskToolbar::insertWidgetAt(int inIndex, QWidget* inWidget)
{
    if (!inWidget)
        return;
    // Qt appends for a negative index, but does not check one that lies past the end.
    mLayout->removeWidget(inWidget);
    // The widget is taken out first, so one already in the bar can be moved, and the index counts
    // the widgets that are left. With three widgets, moving one of them to index 3 finds a count
    // of 2 and puts it last.
    mLayout->insertWidget(std::min(inIndex, count()), inWidget);
    joinGroup(inWidget);
}

void VeskToolbar::removeItem(QWidget* inWidget)
{
    if (!inWidget)
        return;
    mLayout->removeWidget(inWidget);
    // removeWidget() leaves the parent in place, so without this the widget would remain a child
    // of the bar and be deleted with it.
    inWidget->setParent(nullptr);
    leaveGroup(inWidget);
}

void VeskToolbar::removeItemAt(int inIndex)
{
    removeItem(itemAt(inIndex));
}

void VeskToolbar::removeAll()
{
    // Going backwards keeps the indexes still to come valid while the layout shrinks.
    for (int index = count() - 1; index >= 0; --index)
        removeItemAt(index);
}

QWidget* VeskToolbar::itemAt(int inIndex) const
{
    // QLayout returns null for an index out of range, and removeItem() ignores the null that
    // results.
    const QLayoutItem* item = mLayout->itemAt(inIndex);
    return item ? item->widget() : nullptr;
}

int VeskToolbar::indexOf(QWidget* inWidget) const
{
    return inWidget ? mLayout->indexOf(inWidget) : -1;
}

int VeskToolbar::count() const
{
    return mLayout->count();
}

void VeskToolbar::addButtonToButtonGroupOnly(VeskToolButton* inButton)
{
    joinGroup(inButton);
}

void VeskToolbar::removeButtonFromButtonGroupOnly(VeskToolButton* inButton)
{
    leaveGroup(inButton);
}

void VeskToolbar::checkButton(VeskToolButton* inButton)
{
    QAbstractButton* previous = mButtonGroup->checkedButton();
    if (previous == inButton)
        return;

    // In an exclusive group the previous button lets go only once the next is checked, so it stays silent until then.
    const VXQtSignalBlocker groupBlocker(mButtonGroup);
    const VXQtSignalBlocker previousBlocker(previous);
    const VXQtSignalBlocker nextBlocker(inButton);
    // This has an effect only in a non-exclusive group; other buttons checked there stay checked.
    if (previous)
        previous->setChecked(false);
    if (inButton)
        inButton->setChecked(true);
}

void VeskToolbar::setExclusiveButtonGroup(bool inExclusive)
{
    mButtonGroup->setExclusive(inExclusive);
}

void VeskToolbar::setSpacing(int inSpacing)
{
    mLayout->setSpacing(inSpacing);
}

void VeskToolbar::joinGroup(QWidget* inWidget)
{
    // A nested toolbar is no QAbstractButton, so its buttons stay in its own group.
    if (auto* button = qobject_cast<QAbstractButton*>(inWidget); button && mButtonGroupEnabled)
        mButtonGroup->addButton(button);
}

void VeskToolbar::leaveGroup(QWidget* inWidget)
{
    // A button that joined earlier stays in the group if it is removed while the group is
    // disabled.
    if (auto* button = qobject_cast<QAbstractButton*>(inWidget); button && mButtonGroupEnabled)
        mButtonGroup->removeButton(button);
}

#include "moc_VeskToolbar.cpp"
