#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QMap>
#include <QWidget>

class QAbstractButton;

/// A row of exclusive tab buttons that switch a side panel between Files, Extras, Presets and Filters.
/// It shows none of them until the host chooses some.
class VXWIDGETS_EXPORT VeskGroupButtonsWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(GroupButtons groupButtons READ groupButtons WRITE setGroupButtons)

public:
    enum GroupButton { None = 0, Files = 2, Extras = 4, Presets = 8, Favorites_OBSOLETE = 16, Filters = 128 };
    Q_DECLARE_FLAGS(GroupButtons, GroupButton)
    Q_FLAG(GroupButtons)

    explicit VeskGroupButtonsWidget(QWidget* inParent = nullptr);

    GroupButtons groupButtons() const { return mGroupButtons; }
    void setGroupButtons(GroupButtons inButtons);

    /// Hidden buttons are found too; null for a value that has no button.
    QAbstractButton* toolButton(GroupButton inButton) const { return mButtons.value(inButton); }

private:
    QMap<GroupButton, QAbstractButton*> mButtons;
    GroupButtons mGroupButtons;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VeskGroupButtonsWidget::GroupButtons)
