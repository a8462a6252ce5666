#include <vxwidgets/services/history/VeskUndoView.h>

#include <vxwidgets/theme/VXWidgetsStrings.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QHelpEvent>
#include <QToolTip>

VeskUndoView::VeskUndoView(QWidget* inParent)
    : QUndoView(inParent)
{
    setFont(VeskFont::mainFont());
}

bool VeskUndoView::event(QEvent* inEvent)
{
    if (inEvent->type() == QEvent::ToolTip) {
        const QPoint position = static_cast<QHelpEvent*>(inEvent)->globalPos();
        if (const QModelIndex row = indexAt(viewport()->mapFromGlobal(position)); row.isValid())
            QToolTip::showText(position, VXWidgetsPlainToolTip(row.data().toString()), this);
    }
    return QUndoView::event(inEvent);
}

#include "moc_VeskUndoView.cpp"
