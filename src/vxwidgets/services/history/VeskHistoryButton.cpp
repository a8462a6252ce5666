#include <vxwidgets/services/history/VeskHistoryButton.h>

#include <vxwidgets/theme/VXWidgetsImages.h>

#include <QMouseEvent>
#include <QToolTip>

namespace {

constexpr int kRevertZoneLeft = 3;

} // namespace

VeskHistoryButton::VeskHistoryButton(QWidget* inParent)
    : VeskButton(inParent)
{
    setIcon(VXWidgetsLoadIcon(QStringLiteral(":/VXWidgets/ToolButtons/Reset.png")));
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
