/*
 * Builds on QCheckBox with a stored presentation mode, silent state changes, a minimum height and
 * a paint path that can shorten the label. Drawing is left to the style in both paint paths; the
 * eliding one merely hands it a changed option.
 */
#include <vxwidgets/controls/buttons/VeskCheckBoxBase.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/base/ControlSupport_p.h>

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int kLinePaddingDivisor = 2;

} // namespace

VeskCheckBoxBase::VeskCheckBoxBase(QWidget* inParent)
    : VeskCheckBoxBase(QString(), inParent)
{
}

VeskCheckBoxBase::VeskCheckBoxBase(const QString& inText, QWidget* inParent)
    : QCheckBox(inText, inParent)
{
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
}

void VeskCheckBoxBase::setPresentationMode(PresentationMode inMode)
{
    // Setting the current mode again leaves the size hint alone and emits nothing.
    if (mPresentationMode == inMode)
        return;
    mPresentationMode = inMode;
    // A switch is wider than a box. Setting the icon is the only public way to drop QCheckBox's cached size hint.
    setIcon(icon());
    Q_EMIT presentationModeChanged(inMode);
}

void VeskCheckBoxBase::setCheckStateAndBlockSignals(Qt::CheckState inState)
{
    // The blocker lives until the method returns, so it has to be created before the state
    // changes.
    const VXQtSignalBlocker blocker(this);
    setCheckState(inState);
}

QSize VeskCheckBoxBase::minimumSizeHint() const
{
    // The zero width leaves QCheckBox's own width untouched, so just the height can grow.
    return QCheckBox::minimumSizeHint().expandedTo({0, ControlSupport::paddedLineHeight(*this, kLinePaddingDivisor)});
}

void VeskCheckBoxBase::paintEvent(QPaintEvent* inEvent)
{
    if (!mElideTextEnabled) {
        QCheckBox::paintEvent(inEvent);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style knows how much width the indicator takes, so it is asked for what is left.
    const int room = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).width();
    option.text = fontMetrics().elidedText(option.text, Qt::ElideRight, room);

    QStylePainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawControl(QStyle::CE_CheckBox, option);
}

void VeskCheckBoxBase::changeEvent(QEvent* inEvent)
{
    QCheckBox::changeEvent(inEvent);
    ControlSupport::passMouseThroughWhileDisabled(*this, *inEvent);
}

#include "moc_VeskCheckBoxBase.cpp"
