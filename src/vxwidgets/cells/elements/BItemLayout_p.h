#pragma once

#include <QGraphicsLinearLayout>
#include <QGraphicsWidget>

namespace BItemLayout {

/// Gives the widget a horizontal layout without spacing or margins.
inline QGraphicsLinearLayout* makeTightRow(QGraphicsWidget* ioWidget)
{
    auto* row = new QGraphicsLinearLayout(Qt::Horizontal, ioWidget);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

inline void append(QGraphicsLinearLayout* ioLayout, QGraphicsLayoutItem* inItem, Qt::Alignment inAlignment)
{
    ioLayout->addItem(inItem);
    ioLayout->setAlignment(inItem, inAlignment);
}

} // namespace BItemLayout
