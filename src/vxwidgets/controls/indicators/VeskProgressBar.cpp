#include <vxwidgets/controls/indicators/VeskProgressBar.h>

#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QStylePainter>

VeskProgressBar::VeskProgressBar(QWidget* inParent)
    : QProgressBar(inParent)
{
}

void VeskProgressBar::setMode(Mode inMode)
{
    if (std::exchange(mMode, inMode) == inMode)
        return;
    updateGeometry();
    update();
    Q_EMIT modeChanged(inMode);
}

void VeskProgressBar::setContentsRole(VeskPalette::PaletteRole inRole)
{
    if (std::exchange(mContentsRole, inRole) != inRole)
        update();
}

void VeskProgressBar::paintEvent(QPaintEvent*)
{
    VeskStyleOptionProgressBar option;
    initStyleOption(&option);
    option.mode = mMode;
    option.contentsRole = mContentsRole;
    option.extraInitialized = true;

    QStylePainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawControl(QStyle::CE_ProgressBar, option);
}

#include "moc_VeskProgressBar.cpp"
