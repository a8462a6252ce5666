#pragma once

#include <vxwidgets/controls/popups/VeskOverflowToolButtonBase.h>

class VeskPane;
class VeskPaneControlsWidget;
class VeskPopupOverflowWidget;

/// The gear button at the end of an option bar. It opens a scrolling panel with the settings for which the bar has no
/// room, as panes or as plain widgets. The panel is made when it is first given something.
class VXWIDGETS_EXPORT VeskOverflowToolButton : public VeskOverflowToolButtonBase
{
    Q_OBJECT

public:
    explicit VeskOverflowToolButton(QWidget* inParent = nullptr);

    /// These follow the functions of VeskPopupOverflowWidget.
    void setTitle(const QString& inTitle);
    void addPane(VeskPane* inPane);
    VeskPane* addPane(VeskPaneControlsWidget* inControls, const QString& inTitle);
    void addWidget(QWidget* inWidget);

    /// Which of the panes are expanded, as VeskPanes keeps it. Both do nothing before the first pane or title.
    void savePaneState(QByteArray& outState) const;
    void retorePaneState(const QByteArray& inState);

protected:
    /// Only sideways: near the bottom of the screen the panel scrolls instead of covering its button.
    QRect contrainPopup(const QRect& inPopupRect, const QRect& inBounds) const override;

private:
    VeskPopupOverflowWidget& panel();

    QPointer<VeskPopupOverflowWidget> mPanel;
};
