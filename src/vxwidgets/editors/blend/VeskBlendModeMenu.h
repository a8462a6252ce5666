#pragma once

#include <vxcore/render/VXBlendMode.h>
#include <vxwidgets/controls/menus/VeskMenu.h>

class QActionGroup;

/// A menu of blend modes under an entry that opens the host's blending options. It reports the mode under the
/// pointer, for a preview, and the mode chosen. It lists only the modes that every layer can keep.
class VXWIDGETS_EXPORT VeskBlendModeMenu : public VeskMenu
{
    Q_OBJECT

public:
    explicit VeskBlendModeMenu(QWidget* inParent = nullptr);
    ~VeskBlendModeMenu() override;

    /// Checks the entry of the mode, and so unchecks the others; an unlisted mode changes nothing.
    void setChecked(VXBlendMode inMode);
    QActionGroup* actionGroup() const { return mActionGroup; }

Q_SIGNALS:
    void blendingOptionsTriggered();
    void blendModeChanging(VXBlendMode inBlendMode);
    void blendModeChanged(VXBlendMode inBlendMode);

private Q_SLOTS:
    void onMenuActionHovered();
    void onMenuActionTriggered();

private:
    void fill();

    const QString mBlendingOptionsText;
    QActionGroup* mActionGroup;
};
