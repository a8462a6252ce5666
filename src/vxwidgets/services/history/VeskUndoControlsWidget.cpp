#include <vxwidgets/services/history/VeskUndoControlsWidget.h>

#include <vxwidgets/services/history/VeskUndoView.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QEvent>
#include <QUndoStack>

VeskUndoControlsWidget::VeskUndoControlsWidget(QWidget* inParent)
    : VeskUndoControlsWidget(nullptr, inParent)
{
}

VeskUndoControlsWidget::VeskUndoControlsWidget(QUndoStack* inStack, QWidget* inParent)
    : VeskPaneControlsWidget(inParent)
{
    buildForm();
    setEnabled(false);
    setUndoStack(inStack);
}

void VeskUndoControlsWidget::setUndoStack(QUndoStack* inStack)
{
    mUndoView->setStack(inStack);
    if (inStack)
        setEnabled(inStack->count() > 0);
}

void VeskUndoControlsWidget::changeEvent(QEvent* inEvent)
{
    if (inEvent->type() == QEvent::EnabledChange)
        mUndoView->setEmptyLabel(isEnabled() ? tr("Open") : QString());
    VeskPaneControlsWidget::changeEvent(inEvent);
}

void VeskUndoControlsWidget::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskUndoControlsWidget");
    setWindowTitle(tr("History"));
    resize(246, 200);
    setMaximumWidth(246);

    Grid{name("gridLayout"), margins(8, 4, 8, 4), spacing(0), make(mUndoView, "mUndoView").at(0, 0)}.attachTo(this);

    mUndoView->setEmptyLabel({});
    mUndoView->setFocusPolicy(Qt::NoFocus);
    mUndoView->setFrameShape(QFrame::NoFrame);
    mUndoView->setFrameShadow(QFrame::Plain);
    mUndoView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mUndoView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    mUndoView->setSelectionBehavior(QAbstractItemView::SelectRows);
}

#include "moc_VeskUndoControlsWidget.cpp"
