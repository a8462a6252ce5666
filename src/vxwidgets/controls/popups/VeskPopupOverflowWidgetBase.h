#pragma once

#include <vxwidgets/controls/frames/VeskArrowPane.h>

/// The pop-up window of a VeskOverflowToolButtonBase: a shadowed pane whose arrow points at the button. It always takes
/// the size of its contents, and opens above the button until it is given another arrow location.
class VXWIDGETS_EXPORT VeskPopupOverflowWidgetBase : public QWidget
{
    Q_OBJECT

public:
    explicit VeskPopupOverflowWidgetBase(QWidget* inParent = nullptr);

    QWidget* contentsWidget() const;
    void setContentsWidget(QWidget* inWidget);

    VeskArrowPane::EArrowLocation arrowLocation() const;
    void setArrowLocation(VeskArrowPane::EArrowLocation inLocation);

    /// The width of the translucent margin around the pane.
    int shadowSize() const;

    /// Has nothing to do, for the layout keeps the size right. Hosts call it after changing the contents.
    void adjustPopupSize() {}

Q_SIGNALS:
    void willShow();
    void didHide();

protected:
    void resizeEvent(QResizeEvent* inEvent) override;
    void showEvent(QShowEvent* inEvent) override;
    void hideEvent(QHideEvent* inEvent) override;

private:
    void updateMask();

    VeskArrowPane* mArrowPane;
};
