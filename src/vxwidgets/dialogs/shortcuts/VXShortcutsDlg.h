#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QDialog>
#include <QPointer>

#include <memory>

class IVXDialogSettings;
class QTextTable;
class VeskButton;
class VeskMenu;
class VeskModalBackground;
class VeskPopupMenuButton;
class VeskSearchEdit;
class VXShortcutModel;
class VXShortcutSearchFilterProxyModel;
class VXShortcutTreeView;

/// The keyboard-shortcut editor. It lists the commands of the current shortcut style in a tree that can be searched,
/// lets the user choose another style, and hands every accepted shortcut to VXShortcutManager at once: there is no OK
/// or Cancel, and closing keeps what was assigned. Reserved sequences are refused, and a sequence that another command
/// has is taken from it only when the user agrees. "Summarize" writes every shortcut into an HTML file. A factory
/// style is not edited: while one is current, a double click asks whether to make a new style from it, which becomes
/// current and can be edited.
///
/// The host makes it with the object that keeps its settings, and shows it as it likes.
class VXWIDGETS_EXPORT VXShortcutsDlg : public QDialog
{
    Q_OBJECT

public:
    /// inSettings restores the dialog's settings now and saves them when it goes; it must outlive the dialog.
    explicit VXShortcutsDlg(IVXDialogSettings* inSettings, QWidget* inParent = nullptr);
    ~VXShortcutsDlg() override;

protected:
    void contextMenuEvent(QContextMenuEvent* inEvent) override;
    void showEvent(QShowEvent* inEvent) override;
    void hideEvent(QHideEvent* inEvent) override;

private Q_SLOTS:
    void onShortcutStyleChanged(const QString& inStyleID, const QString& inStyleName, bool inStyleModified);
    void onShortcutDataChanged(const QModelIndex& inTopLeftIndex, const QModelIndex& inBottomRightIndex,
                               const QList<int>& inRoles);
    void onSearchEditTextChanged(const QString& inSearchText);
    void onSummarizeShortcuts();
    void generateTextTableFromTreeModel(int inLevel, const QModelIndex& inIndex, QTextTable* inTextTable);

private:
    struct Form
    {
        QWidget* topWidget = nullptr;
        VeskPopupMenuButton* mShortcutStylesMenu = nullptr;
        VeskButton* mSummarizeButton = nullptr;
        VeskSearchEdit* mShortcutSearchEdit = nullptr;
        VXShortcutTreeView* mShortcutTreeView = nullptr;
    };

    void buildForm();
    void loadTreeModel(const QString& inStyleID);
    void updateTreeViewMinimumWidth();
    void expandAllGroups(bool inExpand);
    /// Where the summary is offered to go: the Documents folder, under the style's name made safe for a file name.
    static QString suggestedSummaryPath(const QString& inStyleName);
    bool writeSummary(const QString& inPath);

    std::unique_ptr<Form> mUi;
    IVXDialogSettings* mDialogSettings;
    QPointer<VeskModalBackground> mModalBackground;
    VeskMenu* mStylesMenu;
    VXShortcutModel* mShortcutModel = nullptr;
    VXShortcutSearchFilterProxyModel* mSearchFilterModel = nullptr;
    /// The style that the model shows, which the manager's current one may already have left.
    QString mModelStyleID;
    /// Counts the models, so that a change queued by one that has since been replaced is dropped.
    quint64 mModelGeneration = 0;
    /// Set by the search field's clear button, whose emptying of the field comes next.
    bool mExpandWhenCleared = false;
};
