#pragma once

#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>

#include <QHash>
#include <QPointer>

class VeskHToolbar;
class VeskMenu;

/// One button of a tool palette that stands for several related tools. It wears the face of the tool chosen last and
/// clicks that tool; held down, it opens a row of all of them. Their shortcuts work while the row is closed.
///
/// Give it its parent first, then add the tools, and call setupPopupMenu() last.
class VXWIDGETS_EXPORT VeskNestedToolButton : public VeskToolButton
{
    Q_OBJECT

public:
    /// At most one of the tools is checked.
    explicit VeskNestedToolButton(const QImage& inImage, QWidget* inParent = nullptr);
    /// The tools are checked independently, for an owner that keeps them exclusive by other means.
    explicit VeskNestedToolButton(QWidget* inParent = nullptr);
    ~VeskNestedToolButton() override;

    /// Takes the tool over. The first one becomes current.
    void addToolButton(VeskToolButton* inButton);
    /// Hands the tool back with its shortcut. If it is the current or default one, it stays so until another is set.
    void removeToolButton(VeskToolButton* inButton);

    VeskToolButton* currentToolButton() const { return mCurrentToolButton; }
    void setCurrentToolButton(VeskToolButton* inButton);

    /// With a default tool the button keeps its face, and always acts for that tool.
    VeskToolButton* defaultToolButton() const { return mDefaultToolButton; }
    void setDefaultToolButton(VeskToolButton* inButton) { mDefaultToolButton = inButton; }

    VeskHToolbar* nestedTools() const;

    void setupPopupMenu();

protected:
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

private:
    void initialize();
    /// The tool that this button acts for, if any.
    VeskToolButton* representedTool() const;
    void followEnabledState();
    void copyFace(const VeskToolButton& inTool);
    void takeOverShortcut(VeskToolButton* inButton);
    void dropShortcut(const QObject* inButton);
    void clickToolAt(QPoint inMenuPosition);

    void onNestedToolButtonClicked(VeskToolButton* inButton, bool inChecked);
    void onNestedToolButtonToggled(const VeskToolButton* inButton, bool inChecked);

    QPointer<VeskToolButton> mCurrentToolButton;
    QPointer<VeskToolButton> mDefaultToolButton;
    // The pop-up and the shortcuts are children of the parent widget, which may delete them before this button.
    QPointer<VeskHToolbar> mNestedTools;
    QPointer<VeskMenu> mPopupMenu;
    QHash<const QObject*, QPointer<QShortcut>> mToolButtonShortcuts;
};
