/*
 * A short message is shown over the parent widget, centred and a fixed gap above its bottom edge,
 * and then closes and deletes itself. Each setMessage() shows it, places it and restarts the
 * timer. An event filter on the parent keeps it in place when the parent moves or is resized, and
 * one on the widget that had the focus at construction can end it early. Both the timer and that
 * filter finish through done().
 */
#include <vxwidgets/services/application/VXNotifyPopupWidget.h>

#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QApplication>

namespace {

// In milliseconds, as QTimer takes it.
constexpr int kShowTime = 1500;
constexpr int kBottomGap = 100;

} // namespace

VXNotifyPopupWidget::VXNotifyPopupWidget(QWidget* inParent)
    : VeskFrame(inParent, Qt::FramelessWindowHint)
    , mFocusWidget(QApplication::focusWidget())
{
    buildForm();
    // The pop-up must not take the focus itself, as the widget the user is working in should keep
    // it.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_DeleteOnClose);
    VeskFont::setFont(VeskFont::extraLargeFont(), this);

    mTimer.setObjectName(QStringLiteral("%1Timer").arg(QLatin1String(staticMetaObject.className())));
    connect(&mTimer, &QTimer::timeout, this, &VXNotifyPopupWidget::done);
    // Either may be null, and both may be the same widget; Qt keeps a filter only once per object,
    // so events are not handled twice.
    for (QWidget* watched : {inParent, mFocusWidget.data()}) {
        if (watched)
            watched->installEventFilter(this);
    }
}

void VXNotifyPopupWidget::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VXNotifyPopupWidget");
    setWindowTitle(tr("Form"));
    resize(127, 43);
    setFrameStyle(StyledPanel | Sunken);
    setCornerShapes(CornerShapeRoundFull);
    setHudOverlay(true);
    // clang-format off
    Row{name("horizontalLayout"), margins(15, 0, 15, 0), spacing(0),
        make(mMessageLabel, "message", tr("Label")),
    }.attachTo(this)->setSizeConstraint(QLayout::SetFixedSize);
    // clang-format on

    mMessageLabel->setAlignment(Qt::AlignCenter);
    // Markup in a message is shown as typed and not interpreted.
    mMessageLabel->setTextFormat(Qt::PlainText);
}

void VXNotifyPopupWidget::setMessage(const QString& inMessage)
{
    mMessageLabel->setText(inMessage);
    show();
    // A pop-up that is showing already has a new width to be centred by.
    layout()->activate();
    updatePosition();
    // Starting a running timer begins its interval again, so a second message gets its full time.
    mTimer.start(kShowTime);
}

bool VXNotifyPopupWidget::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    switch (inEvent->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
        if (inWatched == parent())
            updatePosition();
        break;
    case QEvent::InputMethodQuery:
        if (mClearOnFocusChange && inWatched == mFocusWidget)
            done();
        break;
    default:
        break;
    }
    // The events are only observed; returning true would keep them from the watched widget.
    return false;
}

void VXNotifyPopupWidget::showEvent(QShowEvent* inEvent)
{
    VeskFrame::showEvent(inEvent);
    updatePosition();
}

void VXNotifyPopupWidget::done()
{
    // Closing deletes the object only later, through the event loop, so the timer is stopped to
    // keep it from firing again until then.
    mTimer.stop();
    close();
}

void VXNotifyPopupWidget::updatePosition()
{
    // With a parent of 800 by 600 and a pop-up of 120 by 43, x is 400 - 60 = 340 and y is 600 - 43
    // - 100 = 457. Without a parent it is not moved.
    if (const QWidget* area = parentWidget())
        move(area->width() / 2 - width() / 2, area->height() - height() - kBottomGap);
}
