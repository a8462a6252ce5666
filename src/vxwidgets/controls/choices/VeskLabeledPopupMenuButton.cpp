/*
 * Builds a label and a menu button side by side and makes them act as one control. The button's
 * signals are chained to signals of the same name here, so clients need not reach for the inner
 * button. Each setter changes a child and then announces a possible new size.
 */
#include <vxwidgets/controls/choices/VeskLabeledPopupMenuButton.h>

#include <vxwidgets/controls/choices/CaptionedForms_p.h>
#include <vxwidgets/theme/Forms_p.h>

VeskLabeledPopupMenuButton::VeskLabeledPopupMenuButton(QWidget* inParent)
    : VeskFrame(inParent)
{
    Forms::setDefaultName(this, "VeskLabeledPopupMenuButton");
    setWindowTitle(tr("Form"));
    resize(463, 24);
    // The children must exist before they are laid out, styled and connected below.
    Forms::make(mLabel, "mLabel", tr("Label"));
    Forms::make(mButton, "mButton");
    CaptionedForms::layOutBeside(*this, mLabel, mButton);

    mButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    mButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    mButton->setBackgroundStyle(VeskToolButton::BackgroundStyleComboBoxNone);
    mButton->setText(tr("PopupMenuButton"));

    connect(mButton, &QToolButton::clicked, this, &VeskLabeledPopupMenuButton::clicked);
    connect(mButton, &QToolButton::pressed, this, &VeskLabeledPopupMenuButton::pressed);
    connect(mButton, &QToolButton::released, this, &VeskLabeledPopupMenuButton::released);
    connect(mButton, &QToolButton::toggled, this, &VeskLabeledPopupMenuButton::toggled);
    connect(mButton, &QToolButton::triggered, this, &VeskLabeledPopupMenuButton::triggered);
}

VeskLabeledPopupMenuButton::~VeskLabeledPopupMenuButton()
{
    // A held button is released as QWidget is destroyed, after this class is gone.
    mButton->disconnect(this);
}

void VeskLabeledPopupMenuButton::setMenu(QMenu* inMenu)
{
    mButton->setMenu(inMenu);
    // A new menu may change the button's size hint, so the layout around this widget is told to
    // ask again.
    updateGeometry();
}

void VeskLabeledPopupMenuButton::setText(const QString& inText)
{
    mButton->setText(inText);
    updateGeometry();
}

void VeskLabeledPopupMenuButton::setLabelText(const QString& inText)
{
    mLabel->setText(inText);
    updateGeometry();
}

#include "moc_VeskLabeledPopupMenuButton.cpp"
