#pragma once

#include <vxcore/base/VXFoundation.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>

class VeskToolButtonMenuEntry;

/// A button of a VeskToolButtonGroup. A plain one stands for a single value. The overflow button opens a menu of
/// further values, which it asks for each time; hovering over one previews it, and choosing it commits it.
class VXWIDGETS_EXPORT VeskToolButtonItem : public VeskToolButton
{
    Q_OBJECT

public:
    explicit VeskToolButtonItem(QWidget* inParent = nullptr);
    ~VeskToolButtonItem() override;

    /// The item's value; for the overflow button, that of the entry last chosen or shown checked.
    QString uuid() const { return mUUID; }
    void setUUID(const QString& inUUID) { mUUID = inUUID; }

    /// Makes this the overflow button, provided that its pop-up mode is InstantPopup.
    void initOverflowMenu();

public Q_SLOTS:
    void onButtonClicked(bool inClicked);
    void onMenuAboutToShow();
    void onMenuAboutToHide();
    void onMenuTriggered(QAction* inAction);
    void onMenuHovered(QAction* inAction);

Q_SIGNALS:
    void valueChanging(QString inUUID);
    void valueChanged(QString inUUID);
    /// The menu has closed: any preview is to give way to this value.
    void dismissMenu(QString inUUID);

    /// A directly connected receiver returns an array of VeskToolButtonMenuEntry objects and hands over one reference
    /// to it. With a null or empty one the menu keeps its entries.
    CFArrayRef createArrayMenu();
    /// A directly connected receiver returns true for an entry that is a command of its own rather than a value.
    bool triggerMenu(QAction* inMenuAction);

protected:
    /// The nearest other entry that can be chosen, wrapping round; null if there is none.
    QAction* findNextEnabledAction(QAction* inCurrent) const;
    QAction* findPrevEnabledAction(QAction* inCurrent) const;

    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

private:
    QList<QAction*> menuActions() const;
    void addMenuEntry(const VeskToolButtonMenuEntry& inEntry);

    QString mUUID;
    QMenu* mMenu = nullptr;
    bool mUpKeyPressed = false;
};
