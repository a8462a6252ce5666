#pragma once

#include <vxwidgets/services/events/VXEventFilter.h>

#include <QSize>

/// Reports its parent's changes of size, for code that must follow a widget without subclassing it.
class VXWIDGETS_EXPORT VXResizeEventFilter : public VXEventFilter
{
    Q_OBJECT

public:
    using VXEventFilter::VXEventFilter;

Q_SIGNALS:
    void widgetSizeChanged(QSize inOldSize, QSize inNewSize);

protected:
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;
};
