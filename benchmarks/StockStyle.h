#pragma once

#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace Bench {

/// Qt's own style, which every stock widget of a baseline wears: in ours it would carry the cost of our painters.
inline QStyle* stockStyle()
{
    // Made once and never deleted, since the widgets that wear it come and go until the end.
    static QStyle* const sStyle = QStyleFactory::create(QStringLiteral("Fusion"));
    return sStyle;
}

/// Dresses the widget and every widget in it in Qt's own style.
inline void wearStockStyle(QWidget& ioWidget)
{
    ioWidget.setStyle(stockStyle());
    for (QWidget* child : ioWidget.findChildren<QWidget*>())
        child->setStyle(stockStyle());
}

} // namespace Bench
