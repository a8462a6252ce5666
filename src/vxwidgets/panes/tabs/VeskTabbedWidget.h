#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QKeySequence>
#include <QMap>
#include <QPointer>
#include <QWidget>

class IVeskTabbedWidgetPreferences;
class QHBoxLayout;
class VeskButton;
class VeskHToolbar;
class VeskHamburgerMenuToolButton;
class VeskMenu;
class VeskStackedWidget;
class VeskTabDraggableWidget;

/// Named pages under a row of tabs that the user can reorder and hide. Choose it over QTabWidget for a side panel
/// whose tabs come and go with the program's state, or whose pages should fold away.
class VXWIDGETS_EXPORT VeskTabbedWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(TabAlignment tabAlignment READ tabAlignment WRITE setTabAlignment)
    Q_PROPERTY(TabStyle tabStyle READ tabStyle WRITE setTabStyle)

public:
    enum TabAlignment : qint32 {
        AlignCenter = Qt::AlignCenter,
        AlignLeft = Qt::AlignLeft,
        AlignRight = Qt::AlignRight
    };
    Q_ENUM(TabAlignment)

    enum TabStyle : qint32 { StandardTabs, SegmentedTabs, TransparentTabs };
    Q_ENUM(TabStyle)

    enum CollapseMode : qint32 {
        NeverCollapse,
        CollapseOnLeave, ///< The page shows only while the pointer is over the widget.
        CollapseOnClick, ///< A click on the selected tab folds the page away, and a click on any brings it back.
    };

    explicit VeskTabbedWidget(QWidget* inParent = nullptr);
    ~VeskTabbedWidget() override;

    /// Takes the page over, and replaces a tab of the same name. The shortcut is named in the tool tip; pass false for
    /// inCreateShortcut when a menu of the host's already answers to it.
    void addTab(const QString& inName, const QString& inText, QWidget* inWidget, bool inSelected = false,
                const QKeySequence& inShortcut = {}, bool inCreateShortcut = true);
    /// The page is not deleted, and if it is showing it stays until another tab is selected.
    void removeTab(const QString& inName);
    bool containsTab(const QString& inName) const { return tabButton(inName) != nullptr; }

    QWidget* tabWidget(const QString& inName) const;
    QString tabNameForWidget(const QWidget* inWidget) const;

    QString getSelectedTabName() const;
    bool isTabSelected(const QString& inName) const;
    void selectTab(const QString& inName);

    bool isTabEnabled(const QString& inName) const;
    void setTabEnabled(const QString& inName, bool inEnabled);
    void setTabsEnabled(bool inEnabled);

    /// Whether the tab's button is on screen.
    bool isTabVisible(const QString& inName) const;
    /// Offers or withdraws a tab, whatever the user has chosen in the overflow menu.
    void setTabVisible(const QString& inName, bool inVisible);

    TabAlignment tabAlignment() const { return mTabAlignment; }
    void setTabAlignment(TabAlignment inAlignment);

    TabStyle tabStyle() const { return mTabStyle; }
    void setTabStyle(TabStyle inStyle);

    CollapseMode collapseMode() const { return mCollapseMode; }
    void setCollapseMode(CollapseMode inMode);

    /// False while the widget itself is not on screen.
    bool isCollapsed() const;
    /// Heeded only under CollapseOnClick.
    void setCollapsed(bool inCollapsed);

    /// Whether hovering over the tabs brings out the button of the menu that hides and shows them.
    void setOverflowVisible(bool inVisible) { mOverflowVisible = inVisible; }

    IVeskTabbedWidgetPreferences* preferences() const;
    /// Loads what is stored under the object name, so name the widget and add its tabs first.
    void setPreferences(IVeskTabbedWidgetPreferences* inPreferences);

    QSize sizeHint() const override;

Q_SIGNALS:
    void tabSelected(const QString& inTabName);
    void didAdjustSize();
    void tabCollapseDidChange(bool inState);
    void tabStyleChanged(VeskTabbedWidget::TabStyle inStyle);

protected:
    bool mouseInside() const;
    VeskButton* tabButton(const QString& inName) const;

    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;
    void enterEvent(QEnterEvent* inEvent) override;
    void leaveEvent(QEvent* inEvent) override;
    void showEvent(QShowEvent* inEvent) override;

protected Q_SLOTS:
    void onTabButtonClicked(const QString& inTabName);
    void onSelectedTabChanged(const QString& inTabName);
    void onOverflowMenuClicked();

private:
    void buildForm();
    void createShortcut(const QKeySequence& inKeys, VeskButton* inButton);
    void setCurrentWidget(QWidget* inPage);

    QWidget* mTopWidget = nullptr;
    QHBoxLayout* mButtonsLayout = nullptr;
    VeskTabDraggableWidget* mButtons = nullptr;
    VeskHToolbar* mIconButtons = nullptr;
    VeskHamburgerMenuToolButton* mOverflowButton = nullptr;
    VeskMenu* mOverflowMenu = nullptr;
    /// Holds only the current page, so that the others have no say in the size. They are its hidden children.
    VeskStackedWidget* mStackedWidget = nullptr;

    QMap<QString, QPointer<QWidget>> mTabPages;
    TabAlignment mTabAlignment = AlignCenter;
    TabStyle mTabStyle = StandardTabs;
    CollapseMode mCollapseMode = NeverCollapse;
    bool mWasShown = false;
    bool mCollapsed = false;
    bool mOverflowVisible = true;
};
