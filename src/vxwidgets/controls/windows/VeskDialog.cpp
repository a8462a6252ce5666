#include <vxwidgets/controls/windows/VeskDialog.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>

namespace {

constexpr int kFillingStretch = 100;

} // namespace

VeskDialog::VeskDialog(QWidget* inParent)
    : QDialog(inParent, Qt::Dialog | Qt::FramelessWindowHint)
{
}

bool VeskDialog::isTitleBarVisible() const
{
    return mTitleBar && mTitleBar->isVisible();
}

void VeskDialog::setTitleBarVisible(bool inVisible)
{
    if (mTitleBar)
        mTitleBar->setVisible(inVisible);
    updateTitleBar();
}

bool VeskDialog::event(QEvent* inEvent)
{
    // The subclass builds its form after this constructor has run, so this is the first chance to find it.
    if (inEvent->type() == QEvent::Show && !mControlsInitialized)
        initializeControls();
    return QDialog::event(inEvent);
}

void VeskDialog::changeEvent(QEvent* inEvent)
{
    QDialog::changeEvent(inEvent);
    if (inEvent->type() == QEvent::WindowTitleChange)
        updateTitleLabel();
}

void VeskDialog::initializeControls()
{
    mControlsInitialized = true;
    mLayout = findChild<QVBoxLayout*>(QStringLiteral("vesk_dialog_layout"));
    mCentralWidget = findChild<QWidget*>(QStringLiteral("vesk_dialog_centralWidget"));
    mTitleBar = findChild<QWidget*>(QStringLiteral("vesk_dialog_titleBarWidget"));
    if (!mTitleBar)
        return;

    mTitleLabel = mTitleBar->findChild<QLabel*>(QStringLiteral("vesk_dialog_windowTitle"));
    if (mTitleLabel)
        mTitleLabel->setTextFormat(Qt::PlainText);
    updateTitleLabel();
    updateTitleBar();
    initializeCloseButton();
}

void VeskDialog::initializeCloseButton()
{
    auto* closeButton = mTitleBar->findChild<VeskCloseButton*>(QStringLiteral("vesk_dialog_closeButton"));
    if (!closeButton)
        return;
    connect(closeButton, &QAbstractButton::clicked, this, &VeskDialog::closeButtonClicked);
    connect(closeButton, &QAbstractButton::clicked, this, &QWidget::close);

    auto* row = findChild<QHBoxLayout*>(QStringLiteral("vesk_dialog_titleBarLayout"));
    if (!row)
        return;
    if (row->indexOf(closeButton) < 0)
        row->insertWidget(0, closeButton);
    auto* spacer = mTitleBar->findChild<QWidget*>(QStringLiteral("vesk_dialog_windowTitleSpacer"));
    if (spacer && row->indexOf(spacer) < 0)
        row->addWidget(spacer);
    row->setStretchFactor(mTitleLabel.data(), kFillingStretch);
    if (VXQtSysInfo::isWinPlatform())
        row->setDirection(QBoxLayout::RightToLeft);
}

void VeskDialog::updateTitleBar()
{
    if (!mLayout || !mTitleBar)
        return;
    const bool visible = mTitleBar->isVisible();
    if (!visible) {
        mLayout->removeWidget(mTitleBar);
    } else if (mLayout->indexOf(mTitleBar) < 0) {
        mLayout->insertWidget(0, mTitleBar);
        mLayout->setStretchFactor(mCentralWidget.data(), kFillingStretch);
    }
    // A bar that is out of the layout must not reappear with the dialog.
    mTitleBar->setVisible(visible);
}

void VeskDialog::updateTitleLabel()
{
    if (mTitleLabel)
        mTitleLabel->setText(windowTitle());
}

#include "moc_VeskDialog.cpp"
