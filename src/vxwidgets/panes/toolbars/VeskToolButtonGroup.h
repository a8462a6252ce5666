#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QWidget>

class VeskToolButtonItem;

/// A row of tool buttons that choose one value out of several, such as the styles of a filter. Its owner lays out the
/// VeskToolButtonItem buttons in it and listens to them; the group shows which value is selected.
class VXWIDGETS_EXPORT VeskToolButtonGroup : public QWidget
{
    Q_OBJECT

public:
    explicit VeskToolButtonGroup(QWidget* inParent = nullptr);

    /// Call once the items are in place. The first whose pop-up mode is InstantPopup becomes the overflow button.
    virtual void initialize();

    QList<VeskToolButtonItem*> toolButtons() const;

    /// Silently checks the item with this identifier, and disables the items that have none. inMarked appends a star to
    /// the checked one, for a value that has been changed since it was chosen.
    void setSelectedID(const QString& inID, bool inMarked);
};
