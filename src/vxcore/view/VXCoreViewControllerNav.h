#pragma once

#include <vxcore/VXCoreExport.h>
#include <vxcore/base/VXRef.h>
#include <vxcore/view/VXCoreViewController.h>

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class IVXCoreViewControllerNavDelegate;
class QMouseEvent;
class VXCoreView;
class VXCoreViewOverlayTool;

/// Drives the navigator beside a main view: a small view of the whole photo with a frame round the part that the main
/// view shows, in which a click or a drag moves that part, and a delegate, such as a histogram, that draws from the
/// same photo. The main view's controller is the navigator's; the navigator follows its photo and its zoom. Counted:
/// hold one in a VXRef. GUI thread only.
class VXCORE_EXPORT VXCoreViewControllerNav : public QObject, public CBaseCore
{
    Q_OBJECT

public:
    /// What the navigator does; a host shows one page for each.
    enum Mode : int {
        /// Nothing: neither frame nor panning.
        kModeOff = 0,
        /// The frame shows, and clicks and drags pan the main view.
        kModeNavigator = 1,
        /// The main view's pointer is read, for a loupe or a colour read-out; the navigator's view is still.
        kModeLoupe = 2,
    };

    VXCoreViewControllerNav();
    ~VXCoreViewControllerNav() override;

    int mode() const { return mMode; }
    /// Values other than those of Mode change nothing.
    void setMode(int inMode);

    IVXCoreViewControllerNavDelegate* delegate() const { return mDelegate; }
    /// Not owned: set another, or null, before it is destroyed. It is given the photo and the screen's profile at once.
    void setDelegate(IVXCoreViewControllerNavDelegate* inDelegate);

    VXCoreView* navigatorView() const;
    /// Not owned. Shows the whole photo in it, with the frame.
    void setNavigatorView(VXCoreView* inView);

    VXCoreViewController* viewController() const { return mViewController.get(); }
    /// The main view's controller, which the navigator follows; null lets go of it.
    void setViewController(VXCoreViewController* inController);

    /// The navigator has come on screen, perhaps on another one: fits the photo anew and tells the delegate the
    /// screen's profile.
    void navigatorShown();

Q_SIGNALS:
    void modeChanged(int inMode);

private:
    void onPhotoChanged(bool inNewSource);
    void showPhoto();
    void fitPhoto();
    void paintFrame(QPainter& ioPainter) const;
    void onNavigatorMouse(QMouseEvent* inEvent);
    void panTo(const QPointF& inPosition);
    QString displayProfileName() const;

    int mMode = kModeOff;
    IVXCoreViewControllerNavDelegate* mDelegate = nullptr;
    QPointer<VXCoreView> mView;
    VXRef<VXCoreViewController> mViewController;
    VXRef<VXCoreViewOverlayTool> mFrameTool;
    QList<QMetaObject::Connection> mControllerConnections;
    bool mPanning = false;
};
