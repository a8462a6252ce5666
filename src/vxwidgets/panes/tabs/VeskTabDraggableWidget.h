#pragma once

#include <vxwidgets/controls/buttons/VeskButton.h>

#include <QElapsedTimer>
#include <QMap>

#include <set>

class IVeskTabbedWidgetPreferences;
class QBoxLayout;
class QButtonGroup;
class QMenu;
class QRubberBand;

/// A row of named tab buttons, one of them selected, which the user can reorder by dragging and thin out from a menu.
/// It has no pages: choose it for a header that switches something of its own, and VeskTabbedWidget otherwise.
///
/// A tab shows while its owner offers it (setTabButtonVisible()) and the user has not hidden it.
class VXWIDGETS_EXPORT VeskTabDraggableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VeskTabDraggableWidget(QWidget* inParent = nullptr, Qt::WindowFlags inFlags = {});
    ~VeskTabDraggableWidget() override;

    /// Takes the button over and puts it at the end of the row. An earlier button of that name is hidden for good.
    void addTabButton(const QString& inName, VeskButton* inButton, bool inSelected);
    /// Hands the button back without a parent. If it was selected, no other tab takes its place.
    void removeTabButton(const QString& inName, VeskButton* inButton);

    VeskButton* tabButton(const QString& inName) const { return mTabs.value(inName).button; }
    /// In display order, including the names of a stored order that have no button at present.
    QList<QString> tabNames() const { return mTabOrder; }

    QString getSelectedTabName() const;
    /// Also brings out a tab that the user has hidden, for as long as it stays selected.
    void selectTab(const QString& inName);

    /// Whether the button is on screen.
    bool isTabButtonVisible(const QString& inName) const;
    /// Offers or withdraws a tab. The selection goes to the most recently clicked tab that is then available.
    void setTabButtonVisible(const QString& inName, bool inVisible);
    /// The number of tabs on offer, including those that the user has hidden.
    int visibleCount() const;

    bool isTabButtonEnabled(const QString& inName) const;
    void setTabButtonEnabled(const QString& inName, bool inEnabled);

    void setTabButtonStyle(VeskButton::ButtonStyleFlag inStyle);

    /// Appends an entry for each tab on offer, with which the user hides and shows it.
    void populateOverflowMenu(QMenu* ioMenu);

    IVeskTabbedWidgetPreferences* preferences() const { return mPreferences; }
    /// Loads what is stored under inName; hidden tabs disappear at the next selectTab(). The object is not owned.
    void setPreferences(const QString& inName, IVeskTabbedWidgetPreferences* inPreferences);

Q_SIGNALS:
    /// Comes for every click, and before selectedTabChanged(), so that a click on the selected tab can be told apart.
    void tabButtonClicked(const QString& inTabName);
    void selectedTabChanged(const QString& inTabName);

protected:
    /// Where a drag comes from, which Qt knows only while the window system runs it.
    virtual const QObject* dragSource(const QDropEvent& inEvent) const;

    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;
    void dragEnterEvent(QDragEnterEvent* inEvent) override;
    void dragMoveEvent(QDragMoveEvent* inEvent) override;
    void dropEvent(QDropEvent* inEvent) override;

private Q_SLOTS:
    void onTabButtonClicked(const QString& inTabName);

private:
    struct Tab
    {
        VeskButton* button = nullptr;
        bool offered = false;
    };

    QString nameOf(const QObject* inButton) const;
    QList<VeskButton*> buttonsInRow() const;
    void releaseButton(VeskButton& ioButton);
    void forgetTab(const QString& inName);

    void applyVisibility(const QString& inName);
    void toggleHiddenByUser(const QString& inName);
    QString preferredTab(const QString& inIncumbent) const;
    void announceSelection(const QString& inName);
    void updateTabButtonStyles();

    void loadPreferences();
    void savePreferences();
    void reorderTabs();

    QBoxLayout* boxLayout() const;
    void trackMouse(QWidget& ioButton, const QMouseEvent& inEvent);
    void runDrag(QWidget& ioButton);
    bool isOwnDrag(const QDropEvent& inEvent) const;
    QRect dropIndicatorGeometry(QPoint inPosition) const;
    void removeDropIndicator();
    void moveButton(int inIndex, QPoint inDropPosition);
    void takeOrderFromRow();

    QButtonGroup* mButtonGroup;
    QMap<QString, Tab> mTabs;
    /// The name last announced, which outlives its tab.
    QString mSelectedTab;
    VeskButton::ButtonStyleFlag mTabButtonStyle = VeskButton::TabButtonStyle;

    /// These three may name tabs that have not been added.
    QStringList mTabOrder;
    QStringList mTabHistory;
    std::set<QString> mHiddenByUser;

    QString mPreferencesName;
    IVeskTabbedWidgetPreferences* mPreferences = nullptr;

    bool mMousePressed = false;
    QPointF mDragStartPosition;
    QElapsedTimer mDragStartTimer;
    QRubberBand* mDropIndicator = nullptr;
};
