#include <vxwidgets/controls/dates/VeskCalendarDialog.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskPopupShadow.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QCalendarWidget>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTextCharFormat>

#include <algorithm>

namespace {

using namespace Qt::StringLiterals;

constexpr QSize kBodySize(278, 235);
constexpr int kMaximumCancelWidth = 100;

/// A pop-up cannot be dragged, so whatever hangs over the edge of the screen would be out of reach.
QPoint keptOnScreen(const QPoint& inTopLeft, const QSize& inSize)
{
    const QScreen* screen = QGuiApplication::screenAt(inTopLeft);
    if (!screen)
        return inTopLeft;
    const QRect room = screen->availableGeometry();
    return {std::min(inTopLeft.x(), room.right() + 1 - inSize.width()),
            std::min(inTopLeft.y(), room.bottom() + 1 - inSize.height())};
}

} // namespace

VeskCalendarDialog::VeskCalendarDialog(QWidget* inParent)
    : QDialog(inParent, Qt::Popup | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_AlwaysStackOnTop);
    buildForm();
    updateShadow();
    applyThemeColors();
    connect(mCalendar, &QCalendarWidget::selectionChanged, this, &VeskCalendarDialog::markSelectedDay);
    connect(mCalendar, &QCalendarWidget::clicked, this, &VeskCalendarDialog::choose);
    connect(mCalendar, &QCalendarWidget::activated, this, &VeskCalendarDialog::choose);
}

VeskCalendarDialog::~VeskCalendarDialog()
{
    dropTypedDate();
}

bool VeskCalendarDialog::run(QWidget*, QDate& ioDate, const QPoint& inPosition)
{
    VeskCalendarDialog popup;
    if (ioDate.isValid())
        popup.setDate(ioDate);
    // It is the calendar that appears at the position, with its shadow round it.
    if (!inPosition.isNull())
        popup.move(keptOnScreen(inPosition, kBodySize) - popup.mBody->pos());
    if (popup.exec() != Accepted)
        return false;
    ioDate = popup.getDate();
    return true;
}

void VeskCalendarDialog::setDate(const QDate& inDate)
{
    mCalendar->setSelectedDate(inDate);
}

bool VeskCalendarDialog::event(QEvent* inEvent)
{
    // Put inside another widget, or made a window again, it can show a shadow or not.
    if (inEvent->type() == QEvent::ParentChange)
        updateShadow();
    return QDialog::event(inEvent);
}

void VeskCalendarDialog::changeEvent(QEvent* inEvent)
{
    QDialog::changeEvent(inEvent);
    if (inEvent->type() == QEvent::StyleChange)
        applyThemeColors();
}

void VeskCalendarDialog::hideEvent(QHideEvent* inEvent)
{
    dropTypedDate();
    QDialog::hideEvent(inEvent);
}

void VeskCalendarDialog::dropTypedDate()
{
    // The frame is the calendar's only child that is a plain frame.
    const QList<QFrame*> frames = mCalendar->findChildren<QFrame*>(Qt::FindDirectChildrenOnly);
    const bool typing = std::ranges::any_of(frames, [](const QFrame* inFrame) {
        return inFrame->metaObject() == &QFrame::staticMetaObject && !inFrame->isHidden();
    });
    if (!typing)
        return;
    QWidget* view = mCalendar->findChild<QWidget*>(u"qt_calendar_calendarview"_s);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(view ? view : mCalendar, &escape);
}

void VeskCalendarDialog::buildForm()
{
    using namespace Forms;
    mBody = new QWidget(this);
    mBody->setObjectName(u"widget"_s);
    mBody->setGeometry(QRect(QPoint(), kBodySize));
    setFixedSize(kBodySize);
    QLayout* column = Column{name("verticalLayout"), margins(0), make(mCalendar, "calendarWidget")}.attachTo(mBody);

    mCalendar->setFont(VeskFont::mainFont());
    mCalendar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mCalendar->setFocus();
    if (auto* navigation = mCalendar->findChild<QWidget*>(u"qt_calendar_navigationbar"_s))
        navigation->setBackgroundRole(QPalette::AlternateBase);

    // The calendar fills the pop-up, so the line that sets it off from the window below is laid over it.
    auto* outline = new QFrame(this);
    outline->setFrameShape(QFrame::Box);
    outline->setAttribute(Qt::WA_TransparentForMouseEvents);
    outline->setGeometry(mBody->geometry());
    mOutline = outline;

    if (VXQtSysInfo::isMacPlatform()) {
        auto* cancel = new VeskCloseCancelButton;
        cancel->setObjectName(u"cancel"_s);
        cancel->setMaximumWidth(kMaximumCancelWidth);
        cancel->setText(tr("Cancel"));
        column->addWidget(cancel);
        connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    }
}

void VeskCalendarDialog::updateShadow()
{
    const bool shadowed = VeskPopupShadow::isAvailable(this);
    const int room = shadowed ? VeskPopupShadow::kSize : 0;
    // A window is made translucent before it first shows, and stays so; what it shows round the calendar is painted.
    if (shadowed && isWindow())
        setAttribute(Qt::WA_TranslucentBackground);
    mBody->move(room, room);
    mOutline->setGeometry(mBody->geometry());
    setFixedSize(kBodySize.grownBy(QMargins(room, room, room, room)));
}

void VeskCalendarDialog::paintEvent(QPaintEvent* inEvent)
{
    if (mBody->pos().isNull())
        return QDialog::paintEvent(inEvent);
    QPainter painter(this);
    VeskPopupShadow::paint(painter, mBody->geometry(), 0);
    // Without the window's own background, the calendar's days would lie on whatever is behind the window.
    painter.fillRect(mBody->geometry(), palette().window());
}

void VeskCalendarDialog::applyThemeColors()
{
    const VeskStyleTheme& theme = VeskStyleTheme::instance();
    QTextCharFormat format;
    format.setForeground(theme.buttonTextColor(QPalette::Active));
    format.setBackground(theme.paneBackgroundColor(VeskPalette::Normal));
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        mCalendar->setWeekdayTextFormat(Qt::DayOfWeek(day), format);

    format.setBackground(theme.buttonBackgroundColor(QPalette::Active));
    mCalendar->setHeaderTextFormat(format);
    markSelectedDay();

    const auto setArrow = [&](const QString& inButtonName, const QString& inPath) {
        if (auto* button = mCalendar->findChild<QToolButton*>(inButtonName))
            button->setIcon(VXWidgetsGenerateColorIcon(VXWidgetsLoadIcon(inPath), format.foreground().color()));
    };
    setArrow(u"qt_calendar_prevmonth"_s, u":/VXWidgets/ToolButtons/BackwardArrow.png"_s);
    setArrow(u"qt_calendar_nextmonth"_s, u":/VXWidgets/ToolButtons/ForwardArrow.png"_s);
}

/// The style lets a cell's own background hide its selection, and here every day has one.
void VeskCalendarDialog::markSelectedDay()
{
    const VeskStyleTheme& theme = VeskStyleTheme::instance();
    QTextCharFormat format;
    format.setForeground(theme.highlightedTextColor());
    format.setBackground(theme.highlightedTextBackgroundColor());
    mCalendar->setDateTextFormat({}, {});
    mCalendar->setDateTextFormat(mCalendar->selectedDate(), format);
}

void VeskCalendarDialog::choose(QDate inDate)
{
    mChosenDate = inDate;
    accept();
}

#include "moc_VeskCalendarDialog.cpp"
