#include <vxwidgets/controls/choices/ComboSupport_p.h>

#include <vxcore/platform/VXDpiUtils.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QStylePainter>

#include <limits>
#include <utility>

void ComboSupport::applyLook(QComboBox& ioCombo)
{
    ioCombo.setFont(VeskFont::mainFont());
    ioCombo.setMaxVisibleItems(std::numeric_limits<int>::max());

    QAbstractItemView* list = ioCombo.view();
    list->setAlternatingRowColors(false);
    list->setFrameStyle(QFrame::NoFrame | QFrame::Plain);
    list->setTextElideMode(Qt::ElideMiddle);
}

void ComboSupport::releasePopupWidth(QComboBox& ioCombo)
{
    if (QWidget* popup = ioCombo.view()->parentWidget()) {
        popup->setMinimumWidth(0);
        popup->setMaximumWidth(ioCombo.maximumWidth());
    }
}

void ComboSupport::paintFace(QComboBox& ioCombo, QStyleOptionComboBox& ioOption, QSize& ioLastHint)
{
    const QSize hint = ioCombo.sizeHint();
    if (std::exchange(ioLastHint, hint) != hint)
        ioCombo.updateGeometry();
    ioOption.rect.setSize(ioOption.rect.size().boundedTo(hint));

    QStylePainter painter(&ioCombo);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    VXDpiUtils::configureQPainterForDpi(&painter);
    painter.setPen(ioCombo.palette().color(QPalette::Text));
    painter.drawComplexControl(QStyle::CC_ComboBox, ioOption);
    painter.drawControl(QStyle::CE_ComboBoxLabel, ioOption);
}
