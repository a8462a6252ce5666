#include <vxwidgets/dialogs/tour/VeskGettingStartedCtrlr.h>

#include <vxwidgets/controls/frames/VeskFramePane.h>
#include <vxwidgets/controls/frames/VeskHSplitter.h>
#include <vxwidgets/dialogs/tour/VeskConnectingLine.h>
#include <vxwidgets/dialogs/tour/VeskGettingStartedTipsDlg.h>
#include <vxwidgets/dialogs/tour/VeskHighlightWidget.h>
#include <vxwidgets/panes/panes/VeskPane.h>
#include <vxwidgets/panes/panes/VeskPaneControlsWidget.h>
#include <vxwidgets/panes/tabs/VeskTabbedWidget.h>

#include <QTimer>

namespace {

constexpr int kDialogMargin = 3;
constexpr int kRehighlightDelayMs = 10;

/// Qt's search, direct children before deeper descendants, except that an empty name matches only unnamed widgets
/// where Qt would take any.
QWidget* firstDescendantNamed(const QWidget* inParent, const QString& inName)
{
    if (!inName.isEmpty())
        return inParent->findChild<QWidget*>(inName);
    const QList<QWidget*> children = inParent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->objectName().isEmpty())
            return child;
    }
    for (const QWidget* child : children) {
        if (QWidget* found = firstDescendantNamed(child, inName))
            return found;
    }
    return nullptr;
}

} // namespace

VeskGettingStartedCtrlr::VeskGettingStartedCtrlr() = default;

VeskGettingStartedCtrlr::~VeskGettingStartedCtrlr()
{
    shutdown();
}

void VeskGettingStartedCtrlr::initialize(const QString& inTitle, QWidget* inMainWidget)
{
    if (!mEnabled)
        return;
    shutdown();
    mDialogTitle = inTitle;
    mMainWidget = inMainWidget;
}

void VeskGettingStartedCtrlr::addTip(const QString& inTitle, const QString& inText, const QList<QString>& inObjectNames,
                                     QWidget* inWidget)
{
    if (mEnabled)
        mTips.push_back({inTitle, inText, inObjectNames, int32_t(mTips.size()), inWidget});
}

void VeskGettingStartedCtrlr::addTip(const QString& inText, const QList<QString>& inObjectNames, QWidget* inWidget)
{
    addTip(QString(), inText, inObjectNames, inWidget);
}

void VeskGettingStartedCtrlr::addTip(const TipInfo& inTip)
{
    addTip(inTip.mTitle, inTip.mText, inTip.mObjectNames, inTip.mWidget);
}

void VeskGettingStartedCtrlr::addTips(const std::vector<TipInfo>& inTips)
{
    for (const TipInfo& tip : inTips)
        addTip(tip);
}

bool VeskGettingStartedCtrlr::run()
{
    if (!mEnabled || !mMainWidget || mTips.empty())
        return false;
    // A tour that still runs would otherwise keep its window, and take the new tour down with it when it closes.
    stop();

    mTipsDlg = new VeskGettingStartedTipsDlg(mDialogTitle, mMainWidget);
    mTipsDlg->setAttribute(Qt::WA_DeleteOnClose);
    mTipsDlg->setCenterOnScreen(true);
    connect(mTipsDlg, &QObject::destroyed, this, &VeskGettingStartedCtrlr::onDlgDestroyed);
    connect(mTipsDlg, &VeskGettingStartedTipsDlg::currentIndexChanged, this, &VeskGettingStartedCtrlr::onTipChanged);

    mHighlightWidget = new VeskHighlightWidget(mTipsDlg);
    mConnectingLine = new VeskConnectingLine(mTipsDlg);
    mConnectingLine->setMargins(kDialogMargin, mHighlightWidget->maxGrow());

    for (const TipInfo& tip : mTips)
        mTipsDlg->addTip(tip.mTitle, tip.mText, tip.mWidget);

    if (onTipChanged(0)) {
        mTipsDlg->show();
        return true;
    }
    stop();
    return false;
}

bool VeskGettingStartedCtrlr::onTipChanged(int32_t inTip)
{
    if (!isTip(inTip))
        return false;
    if (isTip(mCurrentTip))
        Q_EMIT aboutToLeaveTip(mTips[size_t(mCurrentTip)].mObjectNames);
    QStringList& names = mTips[size_t(inTip)].mObjectNames;
    Q_EMIT aboutToEnterTip(names);
    expandAllParentPanes(names);
    return createHighlights(inTip);
}

bool VeskGettingStartedCtrlr::createHighlights(int inTip)
{
    if (!isTip(inTip) || !mHighlightWidget || !mConnectingLine)
        return false;
    mCurrentTip = inTip;

    const QStringList& names = mTips[size_t(inTip)].mObjectNames;
    QList<QWidget*> targets;
    for (const QString& name : names) {
        if (QWidget* widget = getWidgetNamed(name)) {
            targets.append(widget);
            connect(widget, &QObject::destroyed, this, &VeskGettingStartedCtrlr::onWidgetDestroyed,
                    Qt::UniqueConnection);
        }
    }
    if (!names.isEmpty() && targets.isEmpty())
        return false;

    mHighlightWidget->setTargets(targets, mScrollViewName);
    mConnectingLine->setWidgets(mTipsDlg, targets.value(0));
    return true;
}

QWidget* VeskGettingStartedCtrlr::getWidgetNamed(const QString& inName)
{
    if (!mMainWidget)
        return nullptr;

    QWidget* found = mMainWidget;
    for (const QString& part : inName.split(QLatin1Char(':'))) {
        found = firstDescendantNamed(found, part);
        if (!found)
            return nullptr;
    }

    // A name inside a pane's body stands for the pane, which is outlined and opened as a whole.
    if (QWidget* parent = found->parentWidget()) {
        if (auto* pane = qobject_cast<VeskPane*>(parent->parentWidget()))
            return pane;
    }
    return found;
}

void VeskGettingStartedCtrlr::expandAllParentPanes(QList<QString>& inObjectNames)
{
    for (const QString& name : std::as_const(inObjectNames)) {
        for (QWidget* widget = getWidgetNamed(name); widget; widget = widget->parentWidget()) {
            if (auto* pane = qobject_cast<VeskPane*>(widget))
                pane->setExpanded(true);
            else if (auto* framePane = qobject_cast<VeskFramePane*>(widget))
                framePane->setPaneExpanded(true);
            if (auto* controls = qobject_cast<VeskPaneControlsWidget*>(widget))
                controls->setExpanded(true);

            QWidget* parent = widget->parentWidget();
            if (auto* splitter = qobject_cast<VeskHSplitter*>(parent))
                splitter->expandWidget(widget);
            if (auto* tabs = qobject_cast<VeskTabbedWidget*>(parent ? parent->parentWidget() : nullptr)) {
                const QString tab = tabs->tabNameForWidget(widget);
                if (!tab.isEmpty()) {
                    tabs->selectTab(tab);
                    tabs->setCollapsed(false);
                }
            }
        }
    }
}

void VeskGettingStartedCtrlr::onWidgetDestroyed(QObject* inObject)
{
    if (!inObject || !inObject->isWidgetType())
        return;
    disconnect(inObject, &QObject::destroyed, this, &VeskGettingStartedCtrlr::onWidgetDestroyed);
    // A target that is rebuilt under the same name is found again once its replacement exists.
    QTimer::singleShot(kRehighlightDelayMs, this, [this] { createHighlights(mCurrentTip); });
}

void VeskGettingStartedCtrlr::onDlgDestroyed(QObject*)
{
    // The signal comes from the dialog's destructor, while guarded pointers to it still look alive. Only the
    // current dialog is connected: stop() lets go of the others.
    mTipsDlg = nullptr;
    stop();
}

void VeskGettingStartedCtrlr::stop()
{
    if (isTip(mCurrentTip))
        Q_EMIT aboutToLeaveTip(mTips[size_t(mCurrentTip)].mObjectNames);
    mCurrentTip = -1;
    if (mTipsDlg) {
        // Closed here, the window goes later; by then it must not end whatever tour runs.
        mTipsDlg->disconnect(this);
        mTipsDlg->close();
        mTipsDlg = nullptr;
    }
    delete mHighlightWidget.data();
    mHighlightWidget = nullptr;
    delete mConnectingLine.data();
    mConnectingLine = nullptr;
}

void VeskGettingStartedCtrlr::shutdown()
{
    stop();
    mTips.clear();
    mMainWidget = nullptr;
}

#include "moc_VeskGettingStartedCtrlr.cpp"
