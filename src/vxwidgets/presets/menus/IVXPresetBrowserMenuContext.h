#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QString>

#include <functional>
#include <string>

class IVXPreferences;
class QUndoCommand;
class QWidget;
class VXQtPath;

/// The host's side of the preset browser's context menus. An entry either calls one of the host's functions, which
/// take this context and the uuid of the preset or category, or runs the browser's own question or dialog and hands
/// the resulting change to the host's undo stack. A function the host leaves empty makes its entry do nothing, or
/// lets the browser's own handling run where it has one.
class VXWIDGETS_EXPORT IVXPresetBrowserMenuContext : public virtual CBaseCore
{
public:
    using ContextFunction = std::function<void(IVXPresetBrowserMenuContext*)>;
    using PresetFunction = std::function<void(IVXPresetBrowserMenuContext*, const std::string&)>;
    using ExportCategoryFunction =
        std::function<void(IVXPresetBrowserMenuContext*, const std::string&, const VXQtPath&)>;

    ~IVXPresetBrowserMenuContext() override;

    /// The parent of the preset export's file dialog.
    virtual QWidget* parentWidget() = 0;
    /// Takes the command over and runs it through the host's undo stack.
    virtual void pushUndoCommand(QUndoCommand* inCommand) = 0;
    /// Handed to the preset export.
    virtual IVXPreferences* preferences() = 0;
    /// Asked with the text of the entry, as the menu shows it.
    virtual bool isMenuItemEnabled(const QString& inMenuText) = 0;

    /// When set, takes the place of the browser's delete question.
    virtual ContextFunction deletePresetFunction() = 0;
    virtual PresetFunction updatePresetFunction() = 0;
    virtual PresetFunction usePresetFunction() = 0;
    /// The menu offers "Insert Preset" only when this is set.
    virtual PresetFunction insertPresetFunction() = 0;
    /// When set, takes the place of the browser's rename dialog.
    virtual PresetFunction renamePresetFunction() = 0;
    virtual ContextFunction importPresetFunction() = 0;
    /// When set, takes the place of the browser's export.
    virtual PresetFunction exportPresetFunction() = 0;
    /// Writes the category to the folder the user chose; without it the category export ends there.
    virtual ExportCategoryFunction exportCategoryFunction() = 0;
    /// The category menu offers "Set Category Preview" only when this is set.
    virtual PresetFunction setCategoryPreviewFunction() = 0;
    /// Whether the preset menu offers to update the preset with the current settings.
    virtual bool showUpdatePresetItem() = 0;
};
