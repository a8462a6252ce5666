#pragma once

#include <vxcore/base/VXRef.h>
#include <vxwidgets/presets/menus/IVXPresetBrowserMenuContext.h>
#include <vxwidgets/presets/menus/IVXPresetBrowserMenuProvider.h>

#include <QObject>
#include <QPoint>

#include <memory>
#include <string>

class QMenu;
class VXExploreKey;

/// The context menus of a preset browser, one for a preset and one for a category, and what their entries do: each
/// calls the host's function from the menu context or runs the browser's own flow, a question or a rename dialog
/// followed by a change of the preset store. Deleting and renaming go to the host's undo stack; hiding a category and
/// exporting happen at once.
///
/// The browser makes one for its lifetime; no menu shows before the host has set a context.
class VXWIDGETS_EXPORT VeskPresetBrowserMenuProvider : public QObject, public IVXPresetBrowserMenuProvider
{
    Q_OBJECT

public:
    /// Menus are placed relative to the parent widget, the browser.
    explicit VeskPresetBrowserMenuProvider(QWidget* inParentWidget);
    ~VeskPresetBrowserMenuProvider() override;

    void setMenuClientContext(IVXPresetBrowserMenuContext* inContext) override;
    IVXPresetBrowserMenuContext* menuClientContext() const { return mContext.get(); }

    /// Runs the preset menu (kind 0) or the category menu (kind 1) for the key, at a point of the parent widget.
    void showContextMenu(int inKind, const QPoint& inPosition, const VXExploreKey& inKey);

    /// The menus, built but not run; null without a context. The caller owns them.
    std::unique_ptr<QMenu> createPresetMenu(IVXPresetBrowserMenuContext* inContext, const VXExploreKey& inKey);
    std::unique_ptr<QMenu> createCategoryMenu(IVXPresetBrowserMenuContext* inContext, const VXExploreKey& inKey);

    /// The browser's own delete and rename of a preset, whatever functions the context holds.
    void deletePreset(const std::string& inUuid);
    void renamePreset(const std::string& inUuid);

    /// The delete question alone: true when the user chose "Delete".
    bool confirmDeletePreset();
    /// Deletes the preset last right-clicked, after the question.
    void deleteLastMenuPreset();
    void exportPreset(IVXPresetBrowserMenuContext* inContext, const std::string& inUuid);

    void hideCategory(const VXExploreKey& inKey);
    void renameCategory(const VXExploreKey& inKey);
    void exportCategory(const VXExploreKey& inKey);
    void setCategoryPreview(const VXExploreKey& inKey);

    /// The value of the key last right-clicked.
    const std::string& lastMenuKeyValue() const { return mLastMenuKeyValue; }

    /// The folder name proposed for a category's export: its name, with separators and a leading dot replaced so that
    /// it stays one entry of the desktop folder.
    static QString exportFolderName(const QString& inCategoryName);

private:
    void deletePresetFlow(IVXPresetBrowserMenuContext* inContext, const std::string& inUuid);
    void renamePresetFlow(IVXPresetBrowserMenuContext* inContext, const std::string& inUuid);

    VXRef<IVXPresetBrowserMenuContext> mContext;
    QWidget* mParentWidget;
    std::string mLastMenuKeyValue;
};
