/*
 * Keeps one pixmap and draws it scaled to the widget's whole rectangle at each paint; the path
 * overload loads the picture and hands it to the other setter.
 */
#include <vxwidgets/controls/windows/VeskPictureWidget.h>

#include <vxcore/platform/VXDpiUtils.h>
#include <vxwidgets/theme/VXWidgetsImages.h>

#include <QPainter>

VeskPictureWidget::VeskPictureWidget(QWidget* inParent)
    : QWidget(inParent)
{
}

void VeskPictureWidget::setPixmap(const QPixmap& inPixmap)
{
    mPixmap = inPixmap;
}

void VeskPictureWidget::setPixmap(const QString& inPath)
{
    setPixmap(VXWidgetsLoadPixmap(inPath));
}

void VeskPictureWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    VXDpiUtils::configureQPainterForDpi(&painter);
    // Until a picture is set, this draws nothing.
    painter.drawPixmap(rect(), mPixmap);
}

#include "moc_VeskPictureWidget.cpp"
