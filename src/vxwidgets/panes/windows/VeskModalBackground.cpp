#include <vxwidgets/panes/windows/VeskModalBackground.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/theme/CommonTransition.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsWindows.h>

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QSize kMinimumSize(200, 200);
constexpr QColor kShade(0, 0, 0, 128);
constexpr int kFadeInMs = 150;

} // namespace

VeskModalBackground::VeskModalBackground(QWidget* inParent, Qt::WindowType, bool inModal)
    : QWidget(inParent, Qt::Window | Qt::FramelessWindowHint)
    , mMainWindow(VXWidgetsActiveMainWindow())
    , mModal(inModal)
    , mSafeToClose(!inModal)
{
    buildForm();
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose, inModal);
    setWindowModality(inModal ? Qt::ApplicationModal : Qt::NonModal);

    if (mMainWindow)
        mMainWindow->installEventFilter(this);
    fillWindow();
}

void VeskModalBackground::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskModalBackground");
    setWindowTitle(tr("Dialog"));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    setMinimumSize(kMinimumSize);
    resize(kMinimumSize);
    Column{name("verticalLayout"), margins(0), spacing(0), make<QWidget>("background")}.attachTo(this);
}

void VeskModalBackground::fillWindow()
{
    if (QWidget* covered = mMainWindow ? mMainWindow.data() : parentWidget()) {
        setGeometry(QRect(covered->mapToGlobal(QPoint(0, 0)), covered->size()));
        updateGeometry();
        // Without a compositor a translucent window comes out black, so the shade goes over a picture of the window.
        if (!VXQtSysInfo::windowOpacitySupported())
            mBackdrop = covered->grab();
    }
}

/// A modal background is anchored at the window's top-right corner, as its frame expects; any other covers the window
/// from its top-left corner, so that a dialog in front of it keeps the window dimmed wherever the window goes.
void VeskModalBackground::updatePosition()
{
    if (mModal)
        move(mMainWindow->mapToGlobal(QPoint(mMainWindow->width() - width(), 0)));
    else
        move(mMainWindow->mapToGlobal(QPoint(0, 0)));
}

bool VeskModalBackground::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (inWatched == mMainWindow && inEvent->type() == QEvent::Move) {
        updatePosition();
    } else if (inWatched == mMainWindow && inEvent->type() == QEvent::Resize) {
        fillWindow();
        Q_EMIT windowResized();
    }
    return QWidget::eventFilter(inWatched, inEvent);
}

void VeskModalBackground::mousePressEvent(QMouseEvent* inEvent)
{
    if (inEvent->button() == Qt::LeftButton)
        Q_EMIT clicked(inEvent);
    else
        QWidget::mousePressEvent(inEvent);
}

void VeskModalBackground::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Put inside another widget, it is translucent wherever it runs.
    if (isWindow() && !mBackdrop.isNull())
        painter.drawPixmap(0, 0, mBackdrop);
    painter.fillRect(rect(), kShade);
}

void VeskModalBackground::closeEvent(QCloseEvent* inEvent)
{
    inEvent->setAccepted(mSafeToClose);
}

void VeskModalBackground::showEvent(QShowEvent*)
{
    CommonTransition::fadeIn(this, kFadeInMs);
    repaint();
}

#include "moc_VeskModalBackground.cpp"
