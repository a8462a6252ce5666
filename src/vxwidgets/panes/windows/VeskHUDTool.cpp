/*
 * Runs a frameless tool window that builds its own title bar and can be dragged by its surface.
 * The title settings may be changed at any time: until the first show event creates mTitleBar they
 * are only stored, and initializeControls() then applies them. A left press starts a drag, moves
 * follow the cursor at the recorded offset, and a release ends it. moveEvent() reports the new
 * position.
 */
#include <vxwidgets/panes/windows/VeskHUDTool.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/controls/windows/FormTitleBar_p.h>

#include <QAbstractButton>
#include <QMouseEvent>

namespace {

constexpr qreal kOpacity = 0.9;

} // namespace

VeskHUDTool::VeskHUDTool(QWidget* inParent)
    : QFrame(inParent, Qt::Tool | Qt::FramelessWindowHint)
{
    // Showing the panel leaves the keyboard focus with the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (VXQtSysInfo::windowOpacitySupported())
        setWindowOpacity(kOpacity);
    setFocusPolicy(Qt::ClickFocus);
}

VeskHUDTool::~VeskHUDTool() = default;

void VeskHUDTool::setTitleUppercase(bool inUppercase)
{
    mTitleUppercase = inUppercase;
    updateWindowTitle();
}

void VeskHUDTool::setTitleBarVisible(bool inVisible)
{
    mTitleBarVisible = inVisible;
    if (mTitleBar)
        mTitleBar->setVisible(inVisible);
}

void VeskHUDTool::setCloseButtonVisible(bool inVisible)
{
    mCloseButtonVisible = inVisible;
    if (mTitleBar)
        mTitleBar->setCloseButtonVisible(inVisible);
}

void VeskHUDTool::initializeControls()
{
    mTitleBar = std::make_unique<FormTitleBar>(*this, QStringLiteral("vesk_hudtool_"));
    if (const QAbstractButton* closeButton = mTitleBar->closeButton()) {
        // Qt calls directly connected slots in the order of connecting, so closeButtonClicked
        // comes before the window closes.
        connect(closeButton, &QAbstractButton::clicked, this, &VeskHUDTool::closeButtonClicked);
        connect(closeButton, &QAbstractButton::clicked, this, &QWidget::close);
    }
    updateWindowTitle();
    mTitleBar->setVisible(mTitleBarVisible);
    mTitleBar->setCloseButtonVisible(mCloseButtonVisible);
}

void VeskHUDTool::updateWindowTitle()
{
    // windowTitle() keeps its own case; only the text in the title bar is changed, so turning
    // upper case off restores it.
    if (mTitleBar)
        mTitleBar->setTitle(mTitleUppercase ? windowTitle().toUpper() : windowTitle());
}

bool VeskHUDTool::event(QEvent* inEvent)
{
    // The subclass builds its form after this constructor has run.
    if (inEvent->type() == QEvent::Show && !mTitleBar)
        initializeControls();
    return QFrame::event(inEvent);
}

void VeskHUDTool::mousePressEvent(QMouseEvent* inEvent)
{
    mDragging = inEvent->button() == Qt::LeftButton;
    // With the window at (100, 50) and a press at (130, 60) the offset is (-30, -10); a cursor at
    // (200, 90) then moves the window to (170, 80).
    mDragOffset = pos() - inEvent->globalPosition().toPoint();
    QFrame::mousePressEvent(inEvent);
}

void VeskHUDTool::mouseReleaseEvent(QMouseEvent* inEvent)
{
    mDragging = false;
    QFrame::mouseReleaseEvent(inEvent);
}

void VeskHUDTool::mouseMoveEvent(QMouseEvent* inEvent)
{
    // Moves without the left button end here and do not reach QFrame.
    if (!inEvent->buttons().testFlag(Qt::LeftButton))
        return;
    if (mDragging)
        move(inEvent->globalPosition().toPoint() + mDragOffset);
    else
        QFrame::mouseMoveEvent(inEvent);
}

void VeskHUDTool::leaveEvent(QEvent* inEvent)
{
    QFrame::leaveEvent(inEvent);
    // A click in the panel has made it the active window, and the editor's keys would stay dead.
    if (parentWidget())
        parentWidget()->activateWindow();
}

void VeskHUDTool::moveEvent(QMoveEvent* inEvent)
{
    if (QPoint position = inEvent->pos(); position != inEvent->oldPos())
        Q_EMIT windowPositionChanged(position);
    QFrame::moveEvent(inEvent);
}

void VeskHUDTool::changeEvent(QEvent* inEvent)
{
    QFrame::changeEvent(inEvent);
    if (inEvent->type() == QEvent::WindowTitleChange)
        updateWindowTitle();
}

#include "moc_VeskHUDTool.cpp"
