#include <vxwidgets/controls/toolbuttons/VeskExportOptionButton.h>

#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/theme/VXWidgetsWindows.h>

#include <QMouseEvent>

VeskExportOptionButton::VeskExportOptionButton(QWidget* inParent)
    : VeskToolButton(inParent)
    , mMenu(new VeskMenu(this))
    , mBackgroundAction(addOption(tr("Export in Background"), ExportInBackgroundOption))
    , mNowAction(addOption(tr("Export Now"), ExportNowOption))
{
    VXWidgetsInitStyledMenu(*mMenu);
    mMenu->installEventFilter(this);
    setMenu(mMenu);
    setPopupMode(DelayedPopup);
    setExportOption(ExportInBackgroundOption);
    // Not released(), which also comes when the pointer slips off the pressed button.
    connect(this, &QAbstractButton::clicked, this, &VeskExportOptionButton::onClicked);
}

VeskExportOptionButton::~VeskExportOptionButton()
{
    mMenu->removeEventFilter(this);
}

QAction* VeskExportOptionButton::addOption(const QString& inText, Option inOption)
{
    QAction* action = mMenu->addAction(inText);
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, inOption] { setExportOption(inOption); });
    return action;
}

void VeskExportOptionButton::setExportOption(Option inOption)
{
    if (inOption == ExportInBackgroundOption)
        setCurrentAction(mBackgroundAction);
    else if (inOption == ExportNowOption)
        setCurrentAction(mNowAction);
    mOption = inOption;
}

void VeskExportOptionButton::setCurrentAction(QAction* inAction)
{
    if (mCurrentAction)
        mCurrentAction->setChecked(false);
    mCurrentAction = inAction;
    mCurrentAction->setChecked(true);
}

void VeskExportOptionButton::defaultAction()
{
    mCurrentAction->trigger();
}

void VeskExportOptionButton::onClicked()
{
    if (mMenu->isVisible()) {
        mMenu->close();
        return;
    }
    defaultAction();
    Q_EMIT exportOptionSelectedSignal(mOption);
}

bool VeskExportOptionButton::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    // One gesture does it all: press, drag into the menu and release on an entry.
    if (inWatched == mMenu && inEvent->type() == QEvent::MouseButtonRelease && mMenu->isVisible()) {
        if (QAction* action = mMenu->actionAt(static_cast<QMouseEvent*>(inEvent)->position().toPoint()))
            action->trigger();
        mMenu->close();
    }
    return VeskToolButton::eventFilter(inWatched, inEvent);
}

#include "moc_VeskExportOptionButton.cpp"
