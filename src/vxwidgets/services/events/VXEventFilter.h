#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QObject>

/// Base of event filters that watch their own parent: the filter's lifetime is all the wiring that it needs.
class VXWIDGETS_EXPORT VXEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit VXEventFilter(QObject* inParent = nullptr);
    ~VXEventFilter() override;

    /// The parent, if it is a widget.
    QWidget* widget() const;
};
