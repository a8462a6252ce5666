/*
 * Builds a main photo view and five navigator panes that share its view controller, each pane
 * opened on a different tab. Every pane has a navigation controller of its own. The buttons act on
 * the shared controller or on the photo source behind it, and one Edits object supplies undo stack
 * and snapshots to all five panes. It is attached last, once the panes stand on the sheet. While
 * the histogram is being rendered, the page carries a "busy" property.
 */
#include "Page.h"
#include "samples/Landscape.h"

#include <vxcore/edits/IUserSnapshotCtrlr.h>
#include <vxcore/edits/VXCoreStackCmd.h>
#include <vxcore/view/VXCoreView.h>
#include <vxcore/view/VXCoreViewController.h>
#include <vxcore/view/VXCoreViewControllerNav.h>
#include <vxwidgets/browse/info/VeskInfoNavigator.h>
#include <vxwidgets/browse/navigator/VeskNavigatorLoupeControlsWidget.h>
#include <vxwidgets/browse/navigator/VeskNavigatorLoupeHeader.h>
#include <vxwidgets/browse/navigator/VeskNavigatorLoupePane.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/editors/histogram/VeskHistogramView.h>
#include <vxwidgets/panes/panes/VeskPaneControlsWidget.h>
#include <vxwidgets/services/history/VeskHistoryView.h>
#include <vxwidgets/services/history/VeskSnapshotsView.h>

#include <QUndoStack>
#include <QVBoxLayout>

#include <deque>

namespace {

using namespace Gallery;

constexpr QSize kPhotoSize(1200, 800);
// Has the same 3:2 shape as the photo, so the photo fills the view without bars when fitted.
constexpr QSize kMainViewSize(420, 280);
/// Wide enough for the five tabs of the header; the controls ask for no less than this height.
constexpr int kPaneWidth = 340;
constexpr int kControlsHeight = 260;

/// The edits of the photo, with a few snapshots that are merely names.
class Edits : public QUndoStack, public IUserSnapshotCtrlr
{
public:
    explicit Edits(QObject* inParent)
        : QUndoStack(inParent)
    {
        mSnapshots.emplace_back("Original", TQStackUserSnapshot::Kind::Original);
        push(new VXCoreStackCmd("Exposure", "+0.35"));
        push(new VXCoreStackCmd("Temperature", "5600"));
        mSnapshots.emplace_back("Warm morning");
        push(new VXCoreStackCmd("Shadows", "+18"));
    }

    void newUserSnapshot() override
    {
        // The size is read before the append, so after the two snapshots of the constructor the
        // first new one is "Snapshot 2".
        mSnapshots.emplace_back(QString("Snapshot %1").arg(mSnapshots.size()));
        // An empty std::function throws when called, and snapshots may be made before a view has
        // registered.
        if (mAnnounce)
            mAnnounce();
    }
    void deleteUserSnapshot(TQStackUserSnapshot* inSnapshot) override
    {
        // Matches by address, so at most one snapshot goes, even among equal names. A pointer that
        // belongs to none of them removes nothing.
        std::erase_if(mSnapshots, [inSnapshot](const TQStackUserSnapshot& inEach) { return &inEach == inSnapshot; });
        if (mAnnounce)
            mAnnounce();
    }
    void renameUserSnapshot(TQStackUserSnapshot*) override {}
    void updateUserSnapshot(TQStackUserSnapshot*) override {}
    // Does nothing, because a snapshot here holds no position in the stack that could be restored.
    void applyUserSnapshot(TQStackUserSnapshot*) override {}
    TQStackUserSnapshot* userSnapshotAt(int inRow) override { return &mSnapshots.at(inRow); }
    int userSnapshotCount() const override { return int(mSnapshots.size()); }
    void registerChangeCallback(std::function<void()> inCallback) override { mAnnounce = std::move(inCallback); }
    bool canCreateVersions() const override { return false; }
    void createVersionFromUserSnapshot(TQStackUserSnapshot*) override {}

private:
    std::deque<TQStackUserSnapshot> mSnapshots;
    std::function<void()> mAnnounce;
};

void fillInfo(VeskInfoNavigator& ioInfo)
{
    ioInfo.setCameraMakeModel(QStringLiteral("Field Camera X2"));
    ioInfo.setFocalLengthAndLens(QStringLiteral("35 mm, 24-70 mm f/2.8"));
    ioInfo.setCaptureDateTime(QStringLiteral("12 May 2024, 19:42"));
    ioInfo.setDimensions(QStringLiteral("1200 x 800"));
    ioInfo.setFileSize(QStringLiteral("1.1 MB"));
    ioInfo.setFileType(QStringLiteral("JPEG"));
    ioInfo.setISO(QStringLiteral("ISO 200"));
    ioInfo.setShutterSpeed(QStringLiteral("1/250 s"));
    ioInfo.setAperture(QStringLiteral("f/5.6"));
    ioInfo.setExposure(QStringLiteral("0 EV"));
    ioInfo.setUserRating(3);
    ioInfo.setColorLabel(QStringLiteral("Green"));
}

/// A navigator pane on its own navigation controller, over the main view's controller, showing one tab.
VeskNavigatorLoupePane* navigatorPane(VXCoreViewController* inController, const QString& inTab, QWidget* inPage)
{
    auto* pane = new VeskNavigatorLoupePane;
    pane->setFixedWidth(kPaneWidth);
    auto* body = new VeskPaneControlsWidget;
    auto* controls = new VeskNavigatorLoupeControlsWidget;
    controls->setMinimumHeight(kControlsHeight);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins({});
    layout->addWidget(controls);
    pane->setControlsWidget(body);

    // This reference ends with the function. Afterwards the navigation controller lives by
    // whatever reference init has taken.
    const auto nav = makeRef<VXCoreViewControllerNav>();
    controls->init(inController, nav.get());
    // Goes straight from the pane to the shared controller, so clipping switched on in one pane
    // shows in the main view.
    QObject::connect(controls, &VeskNavigatorLoupeControlsWidget::enableClippingMask, inController,
                     &VXCoreViewController::setClippingDisplayState);
    fillInfo(*controls->infoNavigator());

    VeskNavigatorLoupeHeader* header = pane->header();
    // Connected before selectTab() below, so that the first choice of tab reaches the controls as
    // well.
    QObject::connect(header, &VeskNavigatorLoupeHeader::tabSelected, controls,
                     &VeskNavigatorLoupeControlsWidget::onTabSelected);
    // The tabs are made visible before one is selected, so that the selected tab is among those
    // shown.
    for (const QLatin1String tab : {kNavTabName, kHistogramTabName, kInfoTabName, kHistoryTabName, kSnapshotsTabName})
        header->setTabVisible(tab, true);
    header->selectTab(inTab);
    pane->setExpanded(true);

    if (inTab == kHistogramTabName) {
        // Found by its object name, which therefore has to stay the same in the controls. Without
        // the view, the signal below would not be connected and "busy" would stay true.
        auto* histogram = controls->findChild<VeskHistogramView*>("HistogramView");
        // Set before the connection, so that a finished rendering can only clear the property
        // after it was set. The page is marked, not the pane.
        inPage->setProperty("busy", true);
        // Queued, so the property is cleared from the event loop after the emitting code has
        // returned, and in the thread of the page.
        QObject::connect(
            histogram, &VeskHistogramView::histogramRenderFinished, inPage,
            [inPage] { inPage->setProperty("busy", false); }, Qt::QueuedConnection);
    }
    return pane;
}

QWidget* createPage()
{
    auto* sheet = new Sheet;

    auto* mainView = new VXCoreView;
    mainView->setObjectName("MainView");
    mainView->setFixedSize(kMainViewSize);
    const auto source = makeRef<VXCorePhotoImageSource>(landscape(2, kPhotoSize));
    const auto controller = makeRef<VXCoreViewController>();
    controller->setView(mainView);
    controller->setSource(source.get());
    // At 0.75 the photo measures 900 x 600 and is larger than the 420 x 280 view. Only a part of
    // it shows, which gives the navigator a frame to drag.
    controller->zoomToScale(0.75f, true);

    auto* next = new VeskButton("Next photo");
    // The lambda keeps its own references to controller and source, so both last as long as the
    // connection, which ends with mainView. The counter starts at the photo already shown and
    // never wraps itself, only its remainder does: the clicks give 3, 4, 5, 0, 1, 2.
    QObject::connect(next, &VeskButton::clicked, mainView, [controller, source, number = 2]() mutable {
        source->setPhoto(landscape(++number % 6, kPhotoSize));
        // The source object stays the same and only its photo is replaced, so the controller has
        // to be told to draw again.
        controller->invalidate();
    });
    auto* fit = new VeskButton("Fit");
    QObject::connect(fit, &VeskButton::clicked, mainView, [controller] { controller->zoomToFit(true); });
    auto* actual = new VeskButton("100%");
    QObject::connect(actual, &VeskButton::clicked, mainView, [controller] { controller->zoomToScale(1.0f, true); });

    sheet->addSection("A main view and its navigator; drag the frame on the Nav tab, hover the photo on Levels");
    QList<VeskNavigatorLoupePane*> panes;
    // The order decides which pane is which below: panes[0] is Nav and panes[4] is Snapshots.
    for (const QLatin1String tab : {kNavTabName, kHistogramTabName, kInfoTabName, kHistoryTabName, kSnapshotsTabName})
        panes << navigatorPane(controller.get(), tab, sheet);
    sheet->addColumns({{"Main view", outlined(mainView)}, {"Nav", panes[0]}});
    sheet->addRow("Main view", {next, fit, actual});
    sheet->addSection("The other tabs");
    sheet->addColumns({{"Levels", panes[1]}, {"Info", panes[2]}});
    sheet->addColumns({{"History", panes[3]}, {"Snapshots", panes[4]}});

    // Made after the views, so that it outlives them.
    auto* edits = new Edits(sheet);
    for (VeskNavigatorLoupePane* pane : panes) {
        // The controls are found again as a descendant of the pane, into which navigatorPane put
        // them by way of the body widget.
        auto* controls = pane->findChild<VeskNavigatorLoupeControlsWidget*>();
        controls->historyNavigator()->setStack(edits);
        controls->snapshotsView()->setUserSnapshotCtrlr(edits);
        // Index 0 lies before the first command, so a revert undoes all edits of the shared stack,
        // whichever pane asked for it.
        QObject::connect(controls, &VeskNavigatorLoupeControlsWidget::historyRevertSelected, edits,
                         [edits] { edits->setIndex(0); });
    }
    return sheet;
}

const Page kPage(Area::Browse, "Navigator", createPage);

} // namespace
