/*
 * Keeps three sequences in step: the rows of mModel with text and data, mButtons, and the widgets
 * in the layout. An index means the same item in each, so insertions and removals must touch them
 * together. Clicks, setters, insertions and removals end in setCurrentIndexAndBlockSignals(),
 * which also refreshes the look of the buttons; setCurrentIndex() adds the signals if the index
 * differs from before.
 */
#include <vxwidgets/controls/choices/VeskSegmentedWidget.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QStandardItemModel>

#include <algorithm>
#include <utility>

namespace {

// Of three segments the first gets the left cap, the second none and the third the right cap; a
// lone one gets both.
VeskButton::ButtonStyle segmentStyle(bool inFirst, bool inLast)
{
    if (inFirst)
        return inLast ? VeskButton::LeftAndRightCapSegmentedButtonStyle : VeskButton::LeftCapSegmentedButtonStyle;
    return inLast ? VeskButton::RightCapSegmentedButtonStyle : VeskButton::NoCapSegmentedButtonStyle;
}

} // namespace

VeskSegmentedWidget::VeskSegmentedWidget(QWidget* inParent)
    : QWidget(inParent)
    , mModel(new QStandardItemModel(this))
{
    using namespace Forms;
    setDefaultName(this, "VeskSegmentedWidget");
    setWindowTitle(tr("Form"));
    resize(174, 24);
    setMinimumSize(24, 24);
    Row{name("buttonLayout"), store(mButtonLayout), margins(0), spacing(0)}.attachTo(this);
}

void VeskSegmentedWidget::insertItem(int inIndex, const QString& inText, const QVariant& inData)
{
    // Positions out of range go to the nearest end: with three items, -5 becomes 0 and 9 becomes
    // 3.
    const int index = std::clamp(inIndex, 0, count());
    auto* item = new QStandardItem(inText);
    item->setData(inData, Qt::UserRole);
    mModel->insertRow(index, item);

    auto* button = new VeskButton(inText, this);
    button->setCheckable(true);
    button->setSizePolicy(button->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    // The index is looked up at the click, since later insertions and removals shift it.
    connect(button, &VeskButton::clicked, this, [this, button] { setCurrentIndex(int(mButtons.indexOf(button))); });
    mButtons.insert(index, button);
    mButtonLayout->insertWidget(index, button);

    // Shifted before the call below, so that setCurrentIndex() sees no change and emits nothing:
    // with item 1 current, an insertion at 0 makes it item 2.
    if (index <= mCurrentIndex)
        ++mCurrentIndex;
    setCurrentIndex(count() == 1 ? 0 : mCurrentIndex);
}

void VeskSegmentedWidget::removeItem(int inIndex)
{
    if (inIndex < 0 || inIndex >= count())
        return;
    delete mButtons.takeAt(inIndex);
    mModel->removeRow(inIndex);

    const bool wasCurrent = inIndex == mCurrentIndex;
    if (inIndex < mCurrentIndex)
        --mCurrentIndex;
    // If the current item went, mCurrentIndex still holds its old index, so setCurrentIndex(-1)
    // sees a change and signals it.
    setCurrentIndex(wasCurrent ? -1 : mCurrentIndex);
}

int VeskSegmentedWidget::count() const
{
    return mModel->rowCount();
}

QVariant VeskSegmentedWidget::itemData(int inIndex, int inRole) const
{
    // An index without an item, such as -1 when none is current, gives an invalid QVariant.
    return mModel->index(inIndex, 0).data(inRole);
}

void VeskSegmentedWidget::setItemData(int inIndex, const QVariant& inValue, int inRole)
{
    if (QStandardItem* item = mModel->item(inIndex)) {
        item->setData(inValue, inRole);
        mButtons.at(inIndex)->setText(item->text());
    }
}

int VeskSegmentedWidget::findData(const QVariant& inValue, int inRole, Qt::MatchFlags inFlags) const
{
    // Without a match the list is empty, value(0) is an invalid index and its row is -1.
    return mModel->match(mModel->index(0, 0), inRole, inValue, 1, inFlags).value(0).row();
}

void VeskSegmentedWidget::clear()
{
    qDeleteAll(std::exchange(mButtons, {}));
    mModel->clear();
    mCurrentIndex = -1;
}

void VeskSegmentedWidget::setCurrentIndex(int inIndex)
{
    const int previous = mCurrentIndex;
    setCurrentIndexAndBlockSignals(inIndex);
    if (mCurrentIndex == previous)
        return;
    Q_EMIT currentIndexChanged(mCurrentIndex);
    Q_EMIT currentTextChanged(currentText());
}

void VeskSegmentedWidget::setCurrentIndexAndBlockSignals(int inIndex)
{
    if (inIndex >= -1 && inIndex < count())
        mCurrentIndex = inIndex;
    // Even if nothing has changed: a click on the current segment has just unchecked it.
    updateButtons();
}

void VeskSegmentedWidget::setCurrentText(const QString& inText)
{
    if (const int index = findText(inText); index != -1)
        setCurrentIndex(index);
}

void VeskSegmentedWidget::updateButtons()
{
    for (int index = 0; index < mButtons.size(); ++index) {
        VeskButton* button = mButtons.at(index);
        // Otherwise setChecked() would make the button emit toggled().
        const VXQtSignalBlocker blocker(button);
        button->setChecked(index == mCurrentIndex);
        button->setButtonStyle(segmentStyle(index == 0, index == mButtons.size() - 1));
    }
}

#include "moc_VeskSegmentedWidget.cpp"
