/*
 * Connects a frameless dialog to its form's title bar at the first Show event, and from then on
 * copies title changes to it. Before that mTitleBar is null, so calls about the bar do nothing,
 * and initializeControls() catches up with the title set so far.
 */
#include <vxwidgets/controls/windows/VeskDialog.h>

#include <vxwidgets/controls/windows/FormTitleBar_p.h>

#include <QAbstractButton>
#include <QEvent>

VeskDialog::VeskDialog(QWidget* inParent)
    : QDialog(inParent, Qt::Dialog | Qt::FramelessWindowHint)
{
}

VeskDialog::~VeskDialog() = default;

bool VeskDialog::isTitleBarVisible() const
{
    return mTitleBar && mTitleBar->isVisible();
}

void VeskDialog::setTitleBarVisible(bool inVisible)
{
    if (mTitleBar)
        mTitleBar->setVisible(inVisible);
}

bool VeskDialog::event(QEvent* inEvent)
{
    // The subclass builds its form after this constructor has run, so this is the first chance to find it.
    if (inEvent->type() == QEvent::Show && !mTitleBar)
        initializeControls();
    return QDialog::event(inEvent);
}

void VeskDialog::changeEvent(QEvent* inEvent)
{
    QDialog::changeEvent(inEvent);
    if (inEvent->type() == QEvent::WindowTitleChange && mTitleBar)
        mTitleBar->setTitle(windowTitle());
}

void VeskDialog::initializeControls()
{
    mTitleBar = std::make_unique<FormTitleBar>(*this, QStringLiteral("vesk_dialog_"));
    if (const QAbstractButton* closeButton = mTitleBar->closeButton()) {
        // Slots run in the order of connection, so listeners hear of the click before the dialog
        // closes.
        connect(closeButton, &QAbstractButton::clicked, this, &VeskDialog::closeButtonClicked);
        connect(closeButton, &QAbstractButton::clicked, this, &QWidget::close);
    }
    mTitleBar->setTitle(windowTitle());
    // Children are shown before their parent gets its Show event, so isVisible() already reflects
    // the form. A bar that the form hides leaves the layout here.
    mTitleBar->setVisible(mTitleBar->isVisible());
    mTitleBar->setCloseButtonVisible(true);
}

#include "moc_VeskDialog.cpp"
