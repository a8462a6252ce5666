#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QScopedPointer>
#include <QWidget>

#include <memory>

class IVeskTabbedWidgetPreferences;
class QMenu;
class VeskHamburgerMenuToolButton;

/// The header of the navigator/loupe pane: in place of a name and a switch, a strip of one tab for each page of the
/// pane and a button, shown under the pointer, with the menu in which the user hides and shows tabs. A click on
/// another tab selects it and reports tabSelected(); a click on the selected one folds or unfolds the pane.
///
/// Every tab starts withdrawn: the host offers those it wants with setTabVisible() and selects one.
class VXWIDGETS_EXPORT VeskNavigatorLoupeHeader : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool expanded READ isExpanded WRITE setExpanded)

public:
    explicit VeskNavigatorLoupeHeader(QWidget* parent = nullptr);
    ~VeskNavigatorLoupeHeader() override;

    QString getSelectedTabName() const;
    void selectTab(const QString& inTabName);
    /// Offers or withdraws a tab, by one of the names of VeskNavigatorLoupeControlsWidget.h.
    void setTabVisible(const QString& inTabName, bool inVisible);
    /// The whole header, its menu button included.
    void setTabButtonsEnabled(bool inEnabled);
    /// Not owned. Loads the tab order, the recent tabs and those that the user hid, stored under inName.
    void setPreferences(const QString& inName, IVeskTabbedWidgetPreferences* inPreferences);

    bool isExpanded() const { return mExpanded; }

public Q_SLOTS:
    void setExpanded(bool expanded);

Q_SIGNALS:
    void expandedChanged(bool newExpanded);
    void tabSelected(QString selectedTab);

protected:
    void enterEvent(QEnterEvent* inEvent) override;
    void leaveEvent(QEvent* inEvent) override;

private Q_SLOTS:
    void onTabButtonClicked(QString inTabName);
    void onSelectedTabChanged(QString inTabName);
    void onOverflowMenuClicked();

private:
    struct Form;
    std::unique_ptr<Form> mForm;
    bool mExpanded = false;
    VeskHamburgerMenuToolButton* mOverflowButton = nullptr;
    /// Not a child, so that a menu still open when the header goes is deleted once it has closed.
    QScopedPointer<QMenu, QScopedPointerDeleteLater> mOverflowMenu;
    QString mSelectedTab;
};
