/*
 * Draws a push button through the current style and keeps an optional count badge at its top right
 * corner. The setters store the look, initStyleOption() copies it into the option, and both
 * sizeHint() and paintButton() work from that option. The badge is a sibling of the button, not a
 * child, so that it can stick out over the edge. The button therefore has to move, show, disable
 * and delete it itself, which event(), updateNotificationBadge() and the destructor do.
 */
#include <vxwidgets/controls/buttons/VeskButton.h>

#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QEvent>
#include <QPainter>

namespace {

constexpr int kBadgeHeight = 16;
constexpr int kBadgePadding = 4;

/// A count on a pill in the accent colour, which reads alike over the button and over whatever lies behind it.
class NotificationBadge : public VeskLabel
{
public:
    NotificationBadge()
    {
        setLabelStyle(NotificationStyle);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    QSize sizeHint() const override
    {
        // Never narrower than high, so a short count gives a circle: a text 7 wide needs 15 and
        // gets 16, while one 20 wide gets 28.
        return {std::max(kBadgeHeight, fontMetrics().horizontalAdvance(text()) + 2 * kBadgePadding), kBadgeHeight};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const VeskColorPalette& colors = VeskStyleTheme::instance().colorPalette();
        const VeskPalette::PaletteGroup group = isEnabled() ? VeskPalette::Normal : VeskPalette::Disabled;

        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.color(group, VeskPalette::AccentButtonBackground));
        painter.drawRoundedRect(rect(), height() / 2.0, height() / 2.0);
        painter.setPen(colors.color(group, VeskPalette::AccentButtonText));
        painter.drawText(rect(), alignment(), text());
    }
};

// A lone button, or one that is not in the row (index -1), is rounded on both sides. A row of
// three gets LeftCap, NoCap and RightCap.
VeskButton::ButtonStyleFlag capInRow(qsizetype inIndex, qsizetype inCount)
{
    if (inIndex < 0 || inCount < 2)
        return VeskButton::LeftAndRightCap;
    if (inIndex == 0)
        return VeskButton::LeftCap;
    return inIndex == inCount - 1 ? VeskButton::RightCap : VeskButton::NoCap;
}

} // namespace

VeskButton::VeskButton(QWidget* inParent)
    : VeskButtonBase(inParent)
{
}

VeskButton::VeskButton(const QString& inText, QWidget* inParent)
    : VeskButton(inParent)
{
    setText(inText);
}

VeskButton::~VeskButton()
{
    // The badge belongs to the button's parent, so Qt would not delete it along with the button.
    delete mBadge;
}

void VeskButton::setButtonStyle(ButtonStyle inStyle)
{
    if (mButtonStyle == inStyle)
        return;
    mButtonStyle = inStyle;
    // A change of style brings back the main font, so a caller's own font has to be set
    // afterwards.
    setFont(VeskFont::mainFont());
    if (!textOnlyButtonStyle())
        setAttribute(Qt::WA_LayoutUsesWidgetRect, false);
    updateGeometry();
    update();
}

bool VeskButton::textOnlyButtonStyle() const
{
    // The mask drops the other bits, such as the caps that updateTabButtonStyles() adds.
    return (mButtonStyle & VisualStyleMask) == TextOnlyStyle;
}

void VeskButton::setTextOnlyButtonStyle(bool inTextOnly)
{
    setButtonStyle(inTextOnly ? TextOnlyStyle : LeftAndRightCapButtonStyle);
}

void VeskButton::setAlignment(Qt::Alignment inAlignment)
{
    if (mAlignment == inAlignment)
        return;
    mAlignment = inAlignment;
    update();
}

void VeskButton::setBackgroundButtonRole(const VeskPalette::PaletteRole& inRole)
{
    if (mBackgroundButtonRole == inRole)
        return;
    mBackgroundButtonRole = inRole;
    update();
}

void VeskButton::setNotificationBadgeEnabled(bool inEnabled)
{
    if (mBadgeEnabled == inEnabled)
        return;
    mBadgeEnabled = inEnabled;
    mBadgeCount = 0;
    updateNotificationBadge();
    Q_EMIT notificationBadgeEnabledChanged();
}

void VeskButton::setNotificationBadgeCount(int inCount)
{
    // A count set while the badge is disabled is dropped, not remembered: enable the badge first.
    if (!mBadgeEnabled || mBadgeCount == inCount)
        return;
    mBadgeCount = inCount;
    updateNotificationBadge();
    Q_EMIT notificationBadgeCountChanged();
}

QPixmap VeskButton::getDragPixmap() const
{
    QPixmap pixmap(size());
    pixmap.fill(Qt::transparent);
    // The badge is a widget of its own and does not appear in the picture.
    paintButton(&pixmap);
    return pixmap;
}

void VeskButton::updateTabButtonStyles(QList<VeskButton*>& ioButtons, ButtonStyle inStyle)
{
    QList<VeskButton*> row = ioButtons;
    // isHidden() is used instead of isVisible() so that buttons in a window that is not shown yet
    // still count. Call this again whenever a button of the row is shown or hidden, as the caps
    // depend on its neighbours.
    row.removeIf([](const VeskButton* inButton) { return inButton->isHidden(); });
    for (VeskButton* button : std::as_const(ioButtons))
        button->setButtonStyle(inStyle | capInRow(row.indexOf(button), row.size()));
}

QSize VeskButton::sizeHint() const
{
    ensurePolished();
    VeskStyleOptionButton option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, 0), this);
}

void VeskButton::initStyleOption(QStyleOptionButton* outOption) const
{
    VeskButtonBase::initStyleOption(outOption);
    // Styles take a single ampersand for a shortcut mark; "Cut & Paste" has to be passed as "Cut
    // && Paste" to show one.
    outOption->text.replace(u'&', QStringLiteral("&&"));
    // The cast gives null for a plain QStyleOptionButton, which then gets the standard fields
    // only.
    if (auto* option = qstyleoption_cast<VeskStyleOptionButton*>(outOption)) {
        option->font = font();
        option->buttonStyle = mButtonStyle;
        option->backgroundButtonRole = mBackgroundButtonRole;
        option->alignment = mAlignment;
    }
}

bool VeskButton::event(QEvent* inEvent)
{
    switch (inEvent->type()) {
    case QEvent::Show:
    // Sent when the button itself is hidden. When an ancestor is hidden, the badge disappears with
    // it and needs no update.
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ParentChange:
    case QEvent::EnabledChange:
        updateNotificationBadge();
        break;
    default:
        break;
    }
    return VeskButtonBase::event(inEvent);
}

void VeskButton::paintEvent(QPaintEvent*)
{
    paintButton(this);
}

void VeskButton::mouseDoubleClickEvent(QMouseEvent* inEvent)
{
    VeskButtonBase::mouseDoubleClickEvent(inEvent);
    Q_EMIT buttonDoubleClicked();
}

void VeskButton::paintButton(QPaintDevice* ioDevice) const
{
    VeskStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(ioDevice);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

void VeskButton::updateNotificationBadge()
{
    // A button that is a window has no parent in which the badge could sit.
    if (!mBadgeEnabled || isWindow()) {
        delete mBadge;
        return;
    }
    if (!mBadge)
        mBadge = new NotificationBadge;
    // setParent() hides a widget; setVisible() below brings the badge back.
    if (mBadge->parentWidget() != parentWidget())
        mBadge->setParent(parentWidget());

    mBadge->setText(mBadgeCount == 0 ? QString() : QString::number(mBadgeCount));
    mBadge->adjustSize();
    // This needs the size from adjustSize(). A 16 by 16 badge on a button whose top right is (109,
    // 20) goes to (109 - 8, 20 - 5) = (101, 15).
    mBadge->move(geometry().topRight() - QPoint(mBadge->width() / 2, mBadge->height() / 3));
    mBadge->setEnabled(isEnabled());
    mBadge->setVisible(!isHidden() && mBadgeCount > 0);
    // Siblings created or raised later would otherwise cover the badge.
    mBadge->raise();
}

#include "moc_VeskButton.cpp"
