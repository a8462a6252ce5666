/*
 * Derives scaling decisions from the application's device pixel ratio and the platform.
 */
#include <vxcore/platform/VXDpiUtils.h>

#include <vxcore/platform/VXQtSysInfo.h>

#include <QGuiApplication>
#include <QPainter>
#include <QtMath>

float VXDpiUtils::devicePixelRatioF()
{
    // Null without an application or with a plain QCoreApplication; the ratio is then 1.
    const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return application ? static_cast<float>(application->devicePixelRatio()) : 1.0f;
}

int VXDpiUtils::devicePixelRatio()
{
    // Rounded up, so a ratio of 1.25 gives 2.
    return qCeil(devicePixelRatioF());
}

bool VXDpiUtils::canUseHighDpiImages()
{
    return devicePixelRatioF() > 1.0f;
}

int VXDpiUtils::scaleFontPointSize(int inPointSize)
{
    // A little over the exact three quarters, which keeps the smallest sizes legible.
    constexpr double kScale = 0.8;
    // Off the Mac, 10 becomes 8, and 9 becomes 7, rounded from 7.2.
    return VXQtSysInfo::isMacPlatform() ? inPointSize : qRound(inPointSize * kScale);
}

void VXDpiUtils::configureQPainterForDpi(QPainter* ioPainter)
{
    // The active check precedes the ratio because an inactive painter has no device to ask.
    if (ioPainter && ioPainter->isActive() && ioPainter->device()->devicePixelRatio() > 1.0)
        ioPainter->setRenderHint(QPainter::SmoothPixmapTransform);
}
