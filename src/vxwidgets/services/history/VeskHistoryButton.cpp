#include <vxwidgets/services/history/VeskHistoryButton.h>

#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QMouseEvent>
#include <QToolTip>

namespace {

constexpr int kRevertZoneLeft = 3;

/// The push-button painter draws an icon as it is, so the button hands it one already in its label's colour. Every
/// mode and state gets that picture, or Qt would derive a greyed one for a disabled button from it.
QIcon tintedIcon(const QIcon& inIcon, const QColor& inColor)
{
    QIcon tinted;
    for (const QSize& size : inIcon.availableSizes()) {
        const QPixmap pixmap = VXWidgetsGenerateColorPixmap(inIcon.pixmap(size, 1.0).toImage(), inColor);
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Disabled, QIcon::Selected}) {
            tinted.addPixmap(pixmap, mode, QIcon::Off);
            tinted.addPixmap(pixmap, mode, QIcon::On);
        }
    }
    return tinted;
}

} // namespace

VeskHistoryButton::VeskHistoryButton(QWidget* inParent)
    : VeskButton(inParent)
{
    setIcon(VXWidgetsLoadIcon(QStringLiteral(":/VXWidgets/ToolButtons/Reset.png")));
}

void VeskHistoryButton::initStyleOption(QStyleOptionButton* outOption) const
{
    VeskButton::initStyleOption(outOption);
    auto* option = qstyleoption_cast<VeskStyleOptionButton*>(outOption);
    if (!option || option->icon.isNull())
        return;

    // The colour that the style will give the label in this state, looked up as the style does it.
    VeskStyleOptionButton label = *option;
    VeskStyleTheme::instance().adjustFontAndColor(&label, this, false);
    const bool enabled = label.state.testFlag(QStyle::State_Enabled);
    const QRgb color =
        label.palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText).rgba();

    if (mTintedIconsOf != option->icon.cacheKey()) {
        mTintedIcons.clear();
        mTintedIconsOf = option->icon.cacheKey();
    }
    auto tinted = mTintedIcons.find(color);
    if (tinted == mTintedIcons.end())
        tinted = mTintedIcons.insert(color, tintedIcon(option->icon, QColor::fromRgba(color)));
    option->icon = *tinted;
}

bool VeskHistoryButton::event(QEvent* inEvent)
{
    if (inEvent->type() != QEvent::ToolTip)
        return VeskButton::event(inEvent);

    const auto* help = static_cast<QHelpEvent*>(inEvent);
    QToolTip::showText(help->globalPos(), isInRevertZone(help->pos()) ? tr("Revert to Open") : tr("Show the History"),
                       this);
    return true;
}

void VeskHistoryButton::mousePressEvent(QMouseEvent* inEvent)
{
    mPressedInRevertZone = isInRevertZone(inEvent->pos());
    VeskButton::mousePressEvent(inEvent);
}

void VeskHistoryButton::mouseReleaseEvent(QMouseEvent* inEvent)
{
    // A button that is no longer down was dragged off, which is how people change their minds.
    if (mPressedInRevertZone && isChecked() && isDown())
        Q_EMIT revertClicked();
    VeskButton::mouseReleaseEvent(inEvent);
}

bool VeskHistoryButton::isInRevertZone(QPoint inPosition) const
{
    return rect().adjusted(kRevertZoneLeft, 0, 0, 0).contains(inPosition);
}

#include "moc_VeskHistoryButton.cpp"
