/*
 * Builds the context menus for a preset or a category and carries out what the user picks.
 * showContextMenu() needs a context set beforehand, since without one no menu is made. A preset
 * entry calls the host's function if there is one, and delete, rename and export otherwise fall
 * back to the dialogs here. Renames and preset deletions go to the host's undo stack as commands,
 * whereas hiding a category and exporting a preset run at once. mLastMenuKeyValue remembers the
 * item last right-clicked for deleteLastMenuPreset().
 */
#include <vxwidgets/presets/menus/VeskPresetBrowserMenuProvider.h>

#include <vxcore/catalogue/VXExploreKey.h>
#include <vxcore/catalogue/VXQtPath.h>
#include <vxcore/catalogue/VXQtPathUtils.h>
#include <vxcore/presets/VXNDUndoCmd.h>
#include <vxcore/presets/VXNDUtilities.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/controls/windows/VeskMessageBox.h>
#include <vxwidgets/presets/dialogs/VeskNDRenameDialog.h>
#include <vxwidgets/presets/model/VXNDModelAdapter.h>
#include <vxwidgets/theme/VXWidgetsWindows.h>

#include <QDir>
#include <QFileDialog>
#include <QPushButton>

// Both interfaces define their destructors here, out of line, so that their vtables have a home in
// this library.
IVXPresetBrowserMenuContext::~IVXPresetBrowserMenuContext() = default;
IVXPresetBrowserMenuProvider::~IVXPresetBrowserMenuProvider() = default;

namespace {

/// An entry whose handler holds its own copy of what it acts on, so that it acts on the item right-clicked even when
/// the selection moves while the menu is open.
QAction* addEntry(QMenu& ioMenu, const char* inText, QObject* inContext, std::function<void()> inHandler)
{
    // The texts are marked for translation in the "QObject" context, so QObject::tr() is the call
    // that finds them; the provider's own tr() would look in another context.
    QAction* action = ioMenu.addAction(QObject::tr(inText));
    // The context object ties the connection to the provider's life: once it is destroyed, a
    // handler that captured this can no longer run.
    QObject::connect(action, &QAction::triggered, inContext, std::move(inHandler));
    return action;
}

// The menu has no parent widget, so the caller's unique_ptr alone owns it, and its actions go with
// it.
std::unique_ptr<QMenu> newStyledMenu()
{
    auto menu = std::make_unique<VeskMenu>();
    VXWidgetsInitStyledMenu(*menu);
    return menu;
}

} // namespace

VeskPresetBrowserMenuProvider::VeskPresetBrowserMenuProvider(QWidget* inParentWidget)
    : mParentWidget(inParentWidget)
{
}

VeskPresetBrowserMenuProvider::~VeskPresetBrowserMenuProvider() = default;

void VeskPresetBrowserMenuProvider::setMenuClientContext(IVXPresetBrowserMenuContext* inContext)
{
    mContext.reset(inContext);
}

// Kind 0 is a preset and kind 1 a category; other kinds show nothing. The position is in the
// parent widget's coordinates. The handler of the chosen entry runs inside exec(), while the menu
// still exists.
void VeskPresetBrowserMenuProvider::showContextMenu(int inKind, const QPoint& inPosition, const VXExploreKey& inKey)
{
    if (!inKey.isValid() || !mParentWidget)
        return;
    // Recorded before the menu opens, because the host's delete function is given the context but
    // no uuid. It is set for a category's key as well.
    mLastMenuKeyValue = VXNDModelAdapter::keyToUuid(inKey);
    std::unique_ptr<QMenu> menu;
    if (inKind == 0)
        menu = createPresetMenu(mContext.get(), inKey);
    else if (inKind == 1)
        menu = createCategoryMenu(mContext.get(), inKey);
    if (menu)
        menu->exec(mParentWidget->mapToGlobal(inPosition));
}

std::unique_ptr<QMenu> VeskPresetBrowserMenuProvider::createPresetMenu(IVXPresetBrowserMenuContext* inContext,
                                                                       const VXExploreKey& inKey)
{
    if (!inContext)
        return nullptr;
    // The handlers hold a reference: a host may hand in another context while the menu runs.
    const VXRef<IVXPresetBrowserMenuContext> context(inContext);
    const std::string uuid = VXNDModelAdapter::keyToUuid(inKey);
    auto menu = newStyledMenu();

    // The host's function is fetched when the entry is clicked, not when the menu is built, so a
    // function that is empty by then makes the click do nothing.
    addEntry(*menu, kUsePreset, this, [context, uuid] {
        if (const auto use = context->usePresetFunction())
            use(context.get(), uuid);
    });
    // Here the function is fetched while building, since it decides whether the entry exists, and
    // the handler keeps that same copy.
    if (const auto insert = inContext->insertPresetFunction())
        addEntry(*menu, kInsertPreset, this, [context, uuid, insert] { insert(context.get(), uuid); });
    menu->addSeparator();
    if (inContext->showUpdatePresetItem()) {
        QAction* update = addEntry(*menu, kUpdatePreset, this, [context, uuid] {
            if (const auto updateFunction = context->updatePresetFunction())
                updateFunction(context.get(), uuid);
        });
        // Whether the entry is there and whether it can be clicked are separate questions to the
        // host. This is the one entry in the two menus for which isMenuItemEnabled() is asked.
        update->setEnabled(inContext->isMenuItemEnabled(QObject::tr(kUpdatePreset)));
    }
    // The fallback gets the captured context, not mContext, so the command goes to the host whose
    // menu was opened.
    addEntry(*menu, kRenamePreset, this, [this, context, uuid] {
        if (const auto rename = context->renamePresetFunction())
            rename(context.get(), uuid);
        else
            renamePresetFlow(context.get(), uuid);
    });
    addEntry(*menu, kDeletePreset, this, [this, context, uuid] {
        if (const auto remove = context->deletePresetFunction())
            remove(context.get());
        else
            deletePresetFlow(context.get(), uuid);
    });
    menu->addSeparator();
    addEntry(*menu, kImportPreset, this, [context] {
        if (const auto importFunction = context->importPresetFunction())
            importFunction(context.get());
    });
    addEntry(*menu, kExportPreset, this, [this, context, uuid] {
        if (const auto exportFunction = context->exportPresetFunction())
            exportFunction(context.get(), uuid);
        else
            exportPreset(context.get(), uuid);
    });
    return menu;
}

std::unique_ptr<QMenu> VeskPresetBrowserMenuProvider::createCategoryMenu(IVXPresetBrowserMenuContext* inContext,
                                                                         const VXExploreKey& inKey)
{
    if (!inContext)
        return nullptr;
    // The favourites category still gets its menu, but with every entry greyed out, export
    // included.
    const bool enabled = !VXNDModelAdapter::isFavoriteCategory(VXNDModelAdapter::keyToUuid(inKey));
    auto menu = newStyledMenu();
    // The category handlers capture the key alone and read mContext when they run.
    addEntry(*menu, kHideCategory, this, [this, inKey] { hideCategory(inKey); })->setEnabled(enabled);
    addEntry(*menu, kRenameCategory, this, [this, inKey] { renameCategory(inKey); })->setEnabled(enabled);
    addEntry(*menu, kExportCategory, this, [this, inKey] { exportCategory(inKey); })->setEnabled(enabled);
    if (inContext->setCategoryPreviewFunction())
        addEntry(*menu, kSetCategoryPreview, this, [this, inKey] { setCategoryPreview(inKey); })->setEnabled(enabled);
    return menu;
}

// Goes straight to the question here without consulting deletePresetFunction(), so a host function
// may call it without ending up in itself again. renamePreset() does the same for renaming.
void VeskPresetBrowserMenuProvider::deletePreset(const std::string& inUuid)
{
    deletePresetFlow(mContext.get(), inUuid);
}

void VeskPresetBrowserMenuProvider::renamePreset(const std::string& inUuid)
{
    renamePresetFlow(mContext.get(), inUuid);
}

bool VeskPresetBrowserMenuProvider::confirmDeletePreset()
{
    VeskMessageBox box(tr("Delete Preset"),
                       tr("Delete Preset\n\nAre you sure you want to delete this preset?  This can't be undone.\n\n"),
                       VXWidgetsActiveMainWindow(), false);
    QPushButton* remove = box.addButton(tr("Delete"), QMessageBox::AcceptRole, nullptr, nullptr, true);
    box.addButton(tr("Cancel"), QMessageBox::RejectRole, nullptr, nullptr, true);
    box.setIcon(QMessageBox::Warning);
    box.exec();
    // Compares the button itself, so Cancel, or closing the box without a choice, counts as a no.
    return box.clickedButton() == remove;
}

void VeskPresetBrowserMenuProvider::deleteLastMenuPreset()
{
    // The uuid is taken out before the question is asked, so it is spent even if the user cancels.
    // A second call without a new menu in between still asks, but then has an empty uuid and
    // deletes nothing.
    deletePresetFlow(mContext.get(), std::exchange(mLastMenuKeyValue, {}));
}

void VeskPresetBrowserMenuProvider::deletePresetFlow(IVXPresetBrowserMenuContext* inContext, const std::string& inUuid)
{
    // The question comes first: the user who asked to delete hears back even when there is nothing to delete.
    if (confirmDeletePreset() && inContext && !inUuid.empty())
        inContext->pushUndoCommand(new VXNDUndoCmdDeletePreset(inUuid));
}

void VeskPresetBrowserMenuProvider::renamePresetFlow(IVXPresetBrowserMenuContext* inContext, const std::string& inUuid)
{
    if (!inContext || inUuid.empty())
        return;
    QString name;
    VXNDUsage usage = kVXNDUsagePreset;
    // A preset that is gone has no name to start from, and a rename of it would change nothing.
    if (VXNDUndoCmdRenamePreset::getPresetNameAndUsage(inUuid, name, usage) != kVXSuccess)
        return;
    VeskNDRenameDialog dialog(VXWidgetsActiveMainWindow());
    // name goes in as the current name and comes back as the new one. If the dialog is turned
    // down, no command is made and the undo stack stays as it is.
    if (dialog.run(usage, name))
        inContext->pushUndoCommand(new VXNDUndoCmdRenamePreset(inUuid, name));
}

void VeskPresetBrowserMenuProvider::exportPreset(IVXPresetBrowserMenuContext* inContext, const std::string& inUuid)
{
    if (!inContext || inUuid.empty())
        return;
    // The command writes out what the host's preferences hold pending before its file dialog takes the user away.
    VXNDUndoCmdExportPreset command(inUuid, inContext->preferences(), inContext->parentWidget());
    // The command lives on the stack and is run directly, so an export leaves no entry in the
    // host's undo history.
    command.redo();
}

void VeskPresetBrowserMenuProvider::hideCategory(const VXExploreKey& inKey)
{
    if (!mContext || !inKey.isValid())
        return;
    if (VeskMessageBox::question(VXWidgetsActiveMainWindow(), tr("Delete Category"),
                                 tr("Deleting this category is not undoable. Do you want to continue?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        != QMessageBox::Yes)
        return;
    // Run directly and not pushed, which agrees with the question above: the user was told that
    // this cannot be undone.
    VXNDUndoCmdHideUnhidePresetCategory command({VXNDModelAdapter::keyToUuid(inKey)}, true);
    command.redo();
}

void VeskPresetBrowserMenuProvider::renameCategory(const VXExploreKey& inKey)
{
    if (!mContext || !inKey.isValid())
        return;
    const std::string uuid = VXNDModelAdapter::keyToUuid(inKey);
    QString name;
    // A category whose name cannot be read ends the rename before a dialog appears.
    if (VXNDUndoCmdRenamePresetCategory::getCategoryName(uuid, name) != kVXSuccess)
        return;
    VeskNDRenamePresetCategoryDialog dialog(VXWidgetsActiveMainWindow());
    // Unlike hiding, a rename goes onto the host's undo stack, which takes the command over.
    if (dialog.run(name))
        mContext->pushUndoCommand(new VXNDUndoCmdRenamePresetCategory(uuid, name));
}

QString VeskPresetBrowserMenuProvider::exportFolderName(const QString& inCategoryName)
{
    return VXQtPathUtils::toPathComponent(inCategoryName);
}

void VeskPresetBrowserMenuProvider::exportCategory(const VXExploreKey& inKey)
{
    if (!mContext || !inKey.isValid())
        return;
    // Keep the reference: the host may set another context while the file dialog runs.
    const VXRef<IVXPresetBrowserMenuContext> context = mContext;
    const std::string uuid = VXNDModelAdapter::keyToUuid(inKey);
    const QString proposed =
        QDir(VXQtPathUtils::desktopPath()).filePath(exportFolderName(VXNDUtilities::getCategoryName(uuid)));
    QString chosen;
    // Asks until the user names a path that does not exist yet or cancels, which gives an empty
    // string. An existing path is turned down even if the file dialog itself let the user agree to
    // replace it. Each round starts again from the proposed path on the desktop.
    for (;;) {
        chosen = QFileDialog::getSaveFileName(VXWidgetsActiveMainWindow(), tr("Export Preset Category Location"),
                                              proposed, QString(), nullptr, QFileDialog::Options());
        if (chosen.isEmpty())
            return;
        if (!VXQtPathUtils::pathExists(chosen))
            break;
        VeskMessageBox::warning(VXWidgetsActiveMainWindow(), tr("Path exists"),
                                tr("Path already exists.  Please choose another path."), QMessageBox::Ok,
                                QMessageBox::NoButton);
    }
    const VXQtPath path(chosen, true);
    if (path.isEmpty())
        return;
    // Nothing has been created up to here; the host's function does the writing and is fetched
    // only after the dialog has closed.
    if (const auto exportFunction = context->exportCategoryFunction())
        exportFunction(context.get(), uuid, path);
}

void VeskPresetBrowserMenuProvider::setCategoryPreview(const VXExploreKey& inKey)
{
    if (!mContext || !inKey.isValid())
        return;
    // Asked again although createCategoryMenu() has already checked it: that was when the menu was
    // built, and the host's answer may have changed since.
    if (const auto preview = mContext->setCategoryPreviewFunction())
        preview(mContext.get(), VXNDModelAdapter::keyToUuid(inKey));
}

#include "moc_VeskPresetBrowserMenuProvider.cpp"
