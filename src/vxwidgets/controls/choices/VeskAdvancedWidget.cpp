#include <vxwidgets/controls/choices/VeskAdvancedWidget.h>

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/theme/Forms_p.h>

namespace {

constexpr int kControlHeight = 20;

} // namespace

VeskAdvancedWidget::VeskAdvancedWidget(QWidget* inParent)
    : QWidget(inParent)
{
    buildForm();
    mDisclosureButton->setChecked(true);
    mResetButton->hide();

    connect(mCaption, &VeskLabel::clicked, mDisclosureButton, &QAbstractButton::click);
    connect(mDisclosureButton, &QAbstractButton::toggled, this, &VeskAdvancedWidget::onExpanded);
    connect(mResetButton, &QAbstractButton::clicked, this, &VeskAdvancedWidget::resetButtonClicked);
}

bool VeskAdvancedWidget::isExpanded() const
{
    return mDisclosureButton->isChecked();
}

void VeskAdvancedWidget::setExpanded(bool inExpanded)
{
    mDisclosureButton->setChecked(inExpanded);
}

QString VeskAdvancedWidget::text() const
{
    return mCaption->text();
}

void VeskAdvancedWidget::setText(const QString& inText)
{
    mCaption->setText(inText);
}

bool VeskAdvancedWidget::isResetButtonVisible() const
{
    return mResetButton->isVisible();
}

void VeskAdvancedWidget::setResetButtonVisible(bool inVisible)
{
    mResetButton->setVisible(inVisible);
}

void VeskAdvancedWidget::setResetButtonAutoHideEnabled(bool inEnabled)
{
    mResetButtonAutoHideEnabled = inEnabled;
    setResetButtonVisible(inEnabled && isExpanded());
}

void VeskAdvancedWidget::onExpanded(bool inExpanded)
{
    if (mResetButtonAutoHideEnabled)
        setResetButtonVisible(inExpanded);
    Q_EMIT expandedChanged(inExpanded);
}

void VeskAdvancedWidget::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskAdvancedWidget");
    setWindowTitle(tr("Form"));
    resize(246, 22);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumHeight(22);

    // clang-format off
    Row{name("horizontalLayout"), margins(0), spacing(0),
        make(mDisclosureButton, "advancedDisclosureButton"),
        make(mCaption, "advancedTextLabel", tr("Text")),
        spacer(40, kControlHeight, QSizePolicy::Expanding, QSizePolicy::Minimum),
        make(mResetButton, "advancedResetButton", tr("Reset")),
    }.attachTo(this);
    // clang-format on

    mDisclosureButton->setFixedSize(kControlHeight, kControlHeight);
    mCaption->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    mCaption->setMinimumHeight(kControlHeight);
    mResetButton->setMinimumHeight(kControlHeight);
    mResetButton->setTextOnlyButtonStyle(true);
    mResetButton->setToolTip(tr("Resets the sharpening options"));
}

#include "moc_VeskAdvancedWidget.cpp"
