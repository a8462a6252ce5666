#include <vxwidgets/controls/buttons/VeskLabelButton.h>

#include <vxwidgets/theme/VeskFont.h>

VeskLabelButton::VeskLabelButton(QWidget* inParent)
    : VeskToolButton(inParent)
{
    setFont(VeskFont::largeFont());
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
}

QSize VeskLabelButton::sizeHint() const
{
    const int height = QToolButton::sizeHint().height();
    const QFontMetrics metrics = fontMetrics();
    const QString shown = text().replace(QStringLiteral("&&"), QStringLiteral("&"));
    return {metrics.boundingRect(rect(), int(mAlignment), shown).width() + metrics.maxWidth(), height};
}

bool VeskLabelButton::hitButton(const QPoint& inPos) const
{
    return rect().contains(inPos);
}

#include "moc_VeskLabelButton.cpp"
