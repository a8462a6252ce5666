#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QMenu>

/// The library's menu. It can take the look of an overlay, and can let the user choose an entry that has a sub-menu,
/// as a menu of nested folders must. VXWidgetsCreateStyledMenu() makes one that has the right font as well.
class VXWIDGETS_EXPORT VeskMenu : public QMenu
{
    Q_OBJECT
    Q_PROPERTY(bool subMenuTriggerEnabled READ subMenuTriggerEnabled WRITE setSubMenuTriggerEnabled)
    Q_PROPERTY(bool hudOverlay READ hudOverlay WRITE setHudOverlay NOTIFY hudOverlayChanged)

public:
    explicit VeskMenu(QWidget* inParent = nullptr);
    explicit VeskMenu(const QString& inTitle, QWidget* inParent = nullptr);

    /// Whether a click on an entry with a sub-menu triggers it. Sub-menus do not inherit this.
    bool subMenuTriggerEnabled() const { return mSubMenuTriggerEnabled; }
    void setSubMenuTriggerEnabled(bool inEnabled) { mSubMenuTriggerEnabled = inEnabled; }

    /// Whether the menu and its sub-menus take the colours meant for floating over a photo.
    bool hudOverlay() const { return mHudOverlay; }
    void setHudOverlay(bool inState);

Q_SIGNALS:
    void hudOverlayChanged(bool inState);

protected:
    void mouseReleaseEvent(QMouseEvent* inEvent) override;

private:
    bool mSubMenuTriggerEnabled = false;
    bool mHudOverlay = false;
};

/// A new VeskMenu in the library's font. It belongs to \a inParent, or to the caller if there is none.
VXWIDGETS_EXPORT QMenu* VXWidgetsCreateStyledMenu(const QString& inTitle, QWidget* inParent = nullptr);
