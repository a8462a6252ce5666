/*
 * Measures and draws its own text, because its font is larger than the one the theme gives tool
 * buttons. The size hint and the painting both start from the widget's font.
 */
#include <vxwidgets/controls/buttons/VeskLabelButton.h>

#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QStylePainter>

VeskLabelButton::VeskLabelButton(QWidget* inParent)
    : VeskToolButton(inParent)
{
    setFont(VeskFont::largeFont());
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
}

QSize VeskLabelButton::sizeHint() const
{
    // Polishing can change the font, so it has to come before the metrics are taken.
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int height = std::max(QToolButton::sizeHint().height(), metrics.height());
    // A doubled ampersand is drawn as one, so "Cut && Paste" is measured as "Cut & Paste".
    const QString shown = text().replace(QStringLiteral("&&"), QStringLiteral("&"));
    // The width of the font's widest character is added as room around the text.
    return {metrics.boundingRect(rect(), int(mAlignment), shown).width() + metrics.maxWidth(), height};
}

bool VeskLabelButton::hitButton(const QPoint& inPos) const
{
    return rect().contains(inPos);
}

void VeskLabelButton::paintEvent(QPaintEvent*)
{
    VeskStyleOptionToolButton option;
    initStyleOption(&option);
    VeskStyleTheme::instance().adjustFontAndColor(&option, this, false);

    // The theme's colour and weight tell the state, but its size is meant for captions under icons.
    const QFont::Weight weight = option.font.weight();
    option.font = font();
    option.font.setWeight(weight);
    // The metrics must follow the font just replaced, or the style would measure with the old
    // size.
    option.fontMetrics = QFontMetrics(option.font, this);

    QStylePainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPrimitive(QStyle::PE_PanelButtonTool, option);
    painter.drawControl(QStyle::CE_ToolButtonLabel, option);
}

#include "moc_VeskLabelButton.cpp"
