#pragma once

#include <vxcore/platform/VXCoreViewZoomStopMgr.h>
#include <vxwidgets/controls/sliders/VeskSizeSliderBase.h>

class QMenu;
class VeskButton;
class VeskIntLineEdit;
class VeskPopupMenuButton;

/// The zoom bar of a photo view, in whole percent: "Fit", a button for a favourite stop with a menu to choose it, a
/// slider and a field. The slider's minimum stands for the zoom at which the photo fits. Give it a range and a value
/// before showing it.
class VXWIDGETS_EXPORT VeskZoomSliderWidget : public VeskSizeSliderBase
{
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)

public:
    explicit VeskZoomSliderWidget(QWidget* inParent = nullptr);
    ~VeskZoomSliderWidget() override;

    int value() const { return mValue; }
    int maximum() const;
    void setMinimum(int inMinimum);
    void setMaximum(int inMaximum);

    bool canStepUp() const { return mValue + singleStep() <= maximum(); }
    bool canStepDown() const { return mValue - singleStep() >= minimum(); }

    /// The stop that the button beside "Fit" goes to. Changing it does not zoom.
    VXCoreViewMode zoomStopShortcut() const { return mZoomStopShortcut; }
    void setZoomStopShortcut(VXCoreViewMode inZoomStop);

public Q_SLOTS:
    /// Unlike setMinimum(), this lets the field go below the slider, down to 1.
    void setRange(int inMin, int inMax);
    /// Anything below 1 means "Fit".
    void setValue(int inValue);
    void stepUp() { setValue(mValue + singleStep()); }
    void stepDown() { setValue(mValue - singleStep()); }

Q_SIGNALS:
    void zoomStopShortcutChanged(VXCoreViewMode inZoomStop);

protected:
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

private:
    void buildForm();
    QMenu* createZoomStopsMenu();
    int zoomStopShortcutPercent() const;
    void zoomByButton(int inPercent);
    void zoomStopMenuTriggered(QAction* inAction);
    void updateButtonStates();

    VeskButton* mFitButton = nullptr;
    VeskButton* mZoomStopButton = nullptr;
    VeskPopupMenuButton* mZoomStopMenuButton = nullptr;
    VeskIntLineEdit* mZoomLineEdit = nullptr;
    int mValue = 0;
    VXCoreViewMode mZoomStopShortcut = kVXCoreViewMode100Percent;
};
