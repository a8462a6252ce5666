#include <vxwidgets/controls/choices/VeskBinarySegmentedWidget.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QButtonGroup>

VeskBinarySegmentedWidget::VeskBinarySegmentedWidget(QWidget* inParent)
    : VeskFrame(inParent)
    , mButtonGroup(new QButtonGroup(this))
{
    using namespace Forms;
    setDefaultName(this, "VeskBinarySegmentedWidget");
    setWindowTitle(tr("Form"));
    resize(249, 24);
    setMinimumSize(24, 24);
    setFrameShape(QFrame::NoFrame);

    VeskButton* first = nullptr;
    VeskButton* second = nullptr;
    // clang-format off
    Row{name("horizontalLayout"), margins(0), spacing(0),
        make(first, "mButton_1", tr("First")),
        make(second, "mButton_2", tr("Second")),
    }.attachTo(this);
    // clang-format on

    first->setButtonStyle(VeskButton::LeftCapSegmentedButtonStyle);
    second->setButtonStyle(VeskButton::RightCapSegmentedButtonStyle);
    for (VeskButton* button : {first, second}) {
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        button->setCheckable(true);
    }
    mButtonGroup->addButton(first, 0);
    mButtonGroup->addButton(second, 1);
    connect(mButtonGroup, &QButtonGroup::idClicked, this, &VeskBinarySegmentedWidget::onIdClicked);
}

int VeskBinarySegmentedWidget::addChoice(const QString& inText, const QString& inToolTip)
{
    if (!mButtonGroup->button(mChoiceCount))
        return -1;
    setChoiceText(mChoiceCount, inText, inToolTip);
    return mChoiceCount++;
}

int VeskBinarySegmentedWidget::currentChoice() const
{
    return mButtonGroup->checkedId();
}

void VeskBinarySegmentedWidget::setChoiceAndBlockSignals(int inIndex)
{
    if (QAbstractButton* button = mButtonGroup->button(inIndex)) {
        const VXQtSignalBlocker blocker(button);
        button->setChecked(true);
    }
}

void VeskBinarySegmentedWidget::setChoiceText(int inIndex, const QString& inText, const QString& inToolTip)
{
    if (QAbstractButton* button = mButtonGroup->button(inIndex)) {
        button->setText(inText);
        button->setToolTip(inToolTip);
    }
}

void VeskBinarySegmentedWidget::enableChoice(int inIndex, bool inEnabled)
{
    if (QAbstractButton* button = mButtonGroup->button(inIndex))
        button->setEnabled(inEnabled);
}

void VeskBinarySegmentedWidget::onIdClicked(int inId)
{
    if (mItemChangedCallback)
        mItemChangedCallback(inId);
}

#include "moc_VeskBinarySegmentedWidget.cpp"
