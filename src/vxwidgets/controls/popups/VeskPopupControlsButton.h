#pragma once

#include <vxwidgets/controls/popups/VeskOverflowToolButtonBase.h>
#include <vxwidgets/controls/popups/VeskPopupOverflowWidgetBase.h>

/// A pop-up that stacks any widgets in a column. VeskPopupControlsButton makes its own.
class VXWIDGETS_EXPORT VeskPopupControlsWidget : public VeskPopupOverflowWidgetBase
{
    Q_OBJECT

public:
    explicit VeskPopupControlsWidget(QWidget* inParent = nullptr);

    void addWidget(QWidget* inWidget);
};

/// A text button that pops up a column of controls. Choose it for a few options that are too rarely needed to deserve
/// room in a bar.
class VXWIDGETS_EXPORT VeskPopupControlsButton : public VeskOverflowToolButtonBase
{
    Q_OBJECT

public:
    explicit VeskPopupControlsButton(QWidget* inParent = nullptr);

    /// The pop-up takes ownership of inWidget.
    void addWidget(QWidget* inWidget);
    /// Deletes the pop-up with every widget that was added.
    void clearControlsWidget();

    void setPopupAboveButton(bool inAbove);

private:
    void updateArrowLocation();

    QPointer<VeskPopupControlsWidget> mControlsWidget;
    bool mPopupAboveButton = false;
};
