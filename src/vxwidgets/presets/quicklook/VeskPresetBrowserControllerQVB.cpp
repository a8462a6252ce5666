#include <vxwidgets/presets/quicklook/VeskPresetBrowserControllerQVB.h>

#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>

#include <QGuiApplication>
#include <QKeyEvent>

VeskPresetBrowserControllerQVB::VeskPresetBrowserControllerQVB(int inNumColumns, VeskGraphicsView* inView,
                                                               VeskBrowserModel* inModel, QObject* inParent)
    : VeskBrowserController(VKGVMode::QuickView, inNumColumns, inView, inModel, inParent)
{
    const auto style = VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createPresetBrowserDefaultTheme());
    setCellStyle(style.get());
}

VeskPresetBrowserControllerQVB::~VeskPresetBrowserControllerQVB() = default;

void VeskPresetBrowserControllerQVB::showMultiSearchResults(VeskBrowserControllerScene* inScene)
{
    setScene(inScene);
    updateNumRows();
    resetScrollBarValue();
    updateGrid(false);
    if (view())
        view()->viewport()->update();
}

void VeskPresetBrowserControllerQVB::ensureVisibleAfterReinit(bool inFirst, bool)
{
    const VXExploreKey selected = lastSelectedKey();
    if (inFirst && selected.isValid())
        ensureItemVisible(selected);
}

void VeskPresetBrowserControllerQVB::finishItemInit(BrowserItem* inCell, VeskBrowserModelItem* inItem)
{
    if (!inCell || !inItem)
        return;
    inCell->finishInit(inItem, this);
    connect(this, &VeskBrowserController::browseItemSelectionChanged, inCell, &BrowserItem::onSelectionChanged);
}

void VeskPresetBrowserControllerQVB::keyPressed(QKeyEvent* inEvent)
{
    switch (inEvent->key()) {
    case Qt::Key_Escape:
        // Closing is the dialog's business.
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const VXExploreKey selected = lastSelectedKey();
        if (!selected.isValid())
            return;
        if (isContainer(selected))
            openContainer({selected});
        else
            Q_EMIT activateItemSignal(selected);
        return;
    }
    case Qt::Key_Up:
        if (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier)
            return browserBackClick();
        break;
    }
    VeskBrowserController::keyPressed(inEvent);
}
