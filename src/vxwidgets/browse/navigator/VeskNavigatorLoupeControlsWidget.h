#pragma once

#include <vxcore/base/VXGeometry.h>
#include <vxcore/base/VXRef.h>
#include <vxcore/view/VXPreviewScene.h>
#include <vxcore/view/VXPreviewZoomStop.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QDateTime>
#include <QLatin1String>
#include <QWidget>

#include <memory>

class QMouseEvent;
class QVBoxLayout;
class VXCoreView;
class VXCoreViewController;
class VXCoreViewControllerNav;
class VXCoreViewOverlayTool;
class VeskHistogramView;
class VeskHistoryView;
class VeskInfoNavigator;
class VeskSnapshotsView;
class VeskToolButton;
struct __VXColorProfile;

/// The names of the navigator pane's five tabs, with which its header reports a selection and the controls below
/// choose their page.
inline constexpr QLatin1String kNavTabName("Nav");
inline constexpr QLatin1String kInfoTabName("Info");
inline constexpr QLatin1String kHistogramTabName("Histogram");
inline constexpr QLatin1String kHistoryTabName("History");
inline constexpr QLatin1String kSnapshotsTabName("Snapshots");

/// The contents of the navigator/loupe pane beside an editor's main view: one page for each tab of its header, with
/// the photo's information, a small navigator of the whole photo, the undo history, the levels histogram with its
/// clipping toggles and a read-out of the colour under the pointer, and the user's snapshots.
///
/// The host owns the two controllers and hands them in with init(): that of the main view, over which a loupe tool
/// reads the colour while the histogram shows, and that of the navigator, whose view and delegate this widget
/// provides. It connects the header's tabSelected() to onTabSelected() and this widget's signals to its actions, in
/// particular enableClippingMask() to the main view's clipping display. To put it in a VeskNavigatorLoupePane, wrap it
/// in a VeskPaneControlsWidget.
class VXWIDGETS_EXPORT VeskNavigatorLoupeControlsWidget : public QWidget
{
    Q_OBJECT

public:
    /// The navigation controller's modes.
    enum NavMode { NavModeOff = 0, NavModeNavigator = 1, NavModeLoupe = 2 };

    explicit VeskNavigatorLoupeControlsWidget(QWidget* parent = nullptr);
    ~VeskNavigatorLoupeControlsWidget() override;

    /// Both are counted; the widget keeps a reference to each. A second call lets go of the earlier ones cleanly:
    /// its loupe leaves the earlier main view, and the earlier navigation controller keeps neither view nor delegate
    /// of this widget.
    void init(VXCoreViewController* inController, VXCoreViewControllerNav* inNav);

    /// Toggles the clipping marks: announces the wish, and shows it on the toggles while the histogram is shown.
    void setClippingButtonState(bool inOn);

    VeskInfoNavigator* infoNavigator() const;
    VeskHistoryView* historyNavigator() const;
    VeskSnapshotsView* snapshotsView() const;

    /// A value for the host's own bookkeeping.
    int refCon() const { return mRefCon; }
    void setRefCon(int inRefCon) { mRefCon = inRefCon; }

    /// For a host that tears its navigators down as the application quits; this core keeps nothing to tear down.
    static void shutdownAppQuit();

public Q_SLOTS:
    /// Shows the page of one of the five tab names, and sets the navigation mode to match; other names do nothing.
    void onTabSelected(QString inTabName);

    /// Hosts of other cores route these through; this core needs none of them.
    void onImagingSceneChanged(void* sender, VXPreviewScene scene);
    void onImagingCenterPositionChanged(void* sender, _VXPoint centerPosition);
    void setBackgroundColor(QColor backgroundColor);
    void setColorProfile(__VXColorProfile* inProfile);
    void refresh();
    void shutdown();

Q_SIGNALS:
    void zoomFitClicked();
    void zoom100PercentClicked();
    void zoom50PercentClicked();
    void zoom25PercentClicked();
    void enableClippingMask(bool enabled);
    void historyRevertSelected();
    void newSnapshot();

protected:
    void addPage(QWidget* inPage);
    void removePage(QWidget* inPage);
    void setCurrentPage(QWidget* inPage);

    void resizeEvent(QResizeEvent* inEvent) override;
    void showEvent(QShowEvent* inEvent) override;

private Q_SLOTS:
    void onNavigatorZoomStopChanged(VXPreviewZoomStop zoomStop);
    void onClipDarkChecked(bool inChecked);
    void onClipLightChecked(bool inChecked);
    void onAboutToCompose();
    void onROIChangedRI(_VXRectF inRectRI);
    void onViewCenterChangedRI(_VXPointF inPointRI);

private:
    VXCoreView* coreViewWidget() const { return mCoreView; }
    QWidget* histogramWidget() const;
    bool currentPageNavigator() const;
    bool currentPageHistogram() const;

    void createCoreView();
    void createHistogramView();
    void createClippingButtons();

    void setCoreViewController(VXCoreViewController* inController);
    void setCoreViewControllerNav(VXCoreViewControllerNav* inNav);
    /// Takes the loupe off the main view that holds it, and this widget's view and delegate off the navigator.
    void releaseLoupeTool();
    void releaseNavigator();
    void installLoupeTool();
    void setNavMode(NavMode inMode);
    void setLoupeToolEnabled(bool inEnabled);
    void emitROIChanged();

    bool clippingShown() const;
    void updateClippingButtons();
    void updateHistogram();
    void onLoupeMouse(QMouseEvent* inEvent);
    bool calcColor(QMouseEvent* inEvent, int& outRed, int& outGreen, int& outBlue) const;

    void updateImagingModel();
    void hideLoupeAndHistogram();
    void releaseCoreViewWidget();
    void updateRGBReadout(_VXPoint inPoint);
    void updateZoomButtons();

    struct Form;
    std::unique_ptr<Form> mForm;
    bool mFirstShow = true;
    int mRefCon = 0;
    VXRef<VXCoreViewController> mCoreViewController;
    VXRef<VXCoreViewControllerNav> mCoreViewControllerNav;
    VXRef<VXCoreViewOverlayTool> mLoupeTool;
    VeskToolButton* mClipDarkButton = nullptr;
    VeskToolButton* mClipLightButton = nullptr;
    bool mMouseDown = false;
    QVBoxLayout* mCoreViewLayout = nullptr;
    VXCoreView* mCoreView = nullptr;
    QDateTime mLastColorReadout;
    QVBoxLayout* mHistogramLayout = nullptr;
    VeskHistogramView* mHistogramView = nullptr;
};
