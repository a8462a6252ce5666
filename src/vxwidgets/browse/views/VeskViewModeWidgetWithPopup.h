#pragma once

#include <vxwidgets/controls/base/VeskWidget.h>

#include <functional>
#include <map>
#include <memory>

class VeskToolButton;

/// The views of the browse window. The numbers are stored in settings, so they never change.
enum ViewMode : int {
    kViewModeNone = -1,
    kViewModeGrid = 0,
    kViewModeDetail = 1,
    kViewModeFilmstrip = 2,
    kViewModeCompare = 3,
    kViewModeMap = 4,
};

/// The switch between the browse window's views, in little room: the grid's button, a button for whichever other view
/// was chosen last, and "More Views", whose pop-up holds the buttons of all views but the grid. The buttons act on a
/// press. A host may refuse a view through a callback, and disable or hide single views.
class VXWIDGETS_EXPORT VeskViewModeWidgetWithPopup : public VeskWidget
{
    Q_OBJECT

public:
    explicit VeskViewModeWidgetWithPopup(QWidget* inParent = nullptr);
    ~VeskViewModeWidgetWithPopup() override;

    /// Checks the mode's button alone; a mode other than the grid becomes the one the current-or-last button stands
    /// for.
    void setViewModeButtonChecked(ViewMode inMode, bool inEmit);
    /// Lets the current-or-last button stand for the mode, leaving the mode buttons alone. The grid, or a mode without
    /// a button, only clears its check.
    void setCurrentOrLastButton(ViewMode inMode, bool inChecked);

    /// A mode without a button is ignored, and reports false.
    void setViewModeButtonEnabled(ViewMode inMode, bool inEnabled);
    void setViewModeButtonVisible(ViewMode inMode, bool inVisible);
    bool viewModeButtonEnabled(ViewMode inMode) const;
    /// A button in the closed pop-up is not visible, as QWidget::isVisible() has it.
    bool viewModeButtonVisible(ViewMode inMode) const;

    /// Asked before a pressed mode is chosen; false leaves everything as it was. An empty function asks nothing.
    void setCanSelectViewModeCB(std::function<bool(ViewMode)> inCallback);

Q_SIGNALS:
    void viewModeButtonClicked(ViewMode viewModeChanged);

private Q_SLOTS:
    void onViewModeButtonPressed();

private:
    void initUi();
    void createPopupWidget();
    VeskToolButton* getButtonForViewMode(ViewMode inMode) const;
    ViewMode getViewModeGivenButton(VeskToolButton* inButton) const;
    void adoptCurrentOrLast(ViewMode inMode, VeskToolButton* inButton);
    void setCurrentOrLastButtonCheckedState(bool inChecked);

    struct Form;
    std::unique_ptr<Form> mForm;
    /// The mode button whose icon the form's current-or-last button wears.
    VeskToolButton* mCurrentOrLastModeButton = nullptr;
    ViewMode mCurrentOrLastMode = kViewModeNone;
    std::map<ViewMode, VeskToolButton*> mViewModeButtons;
    std::function<bool(ViewMode)> mCanSelectViewMode;
};
