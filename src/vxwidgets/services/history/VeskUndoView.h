#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QUndoView>

/// A plain list of an undo stack's commands, with each one's whole text as its tool tip.
class VXWIDGETS_EXPORT VeskUndoView : public QUndoView
{
    Q_OBJECT

public:
    explicit VeskUndoView(QWidget* inParent = nullptr);

protected:
    bool event(QEvent* inEvent) override;
};
