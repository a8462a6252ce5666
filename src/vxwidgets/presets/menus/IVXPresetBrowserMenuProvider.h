#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QtGlobal>

class IVXPresetBrowserMenuContext;

/// How a preset browser holds the provider of its context menus. The entries' texts are here so that a host can
/// tell them apart: they are the untranslated texts, and the menus show, and
/// IVXPresetBrowserMenuContext::isMenuItemEnabled() is asked with, QObject::tr() of each.
class VXWIDGETS_EXPORT IVXPresetBrowserMenuProvider : public virtual CBaseCore
{
public:
    static constexpr const char* kUsePreset = QT_TRANSLATE_NOOP("QObject", "Use Preset");
    static constexpr const char* kInsertPreset = QT_TRANSLATE_NOOP("QObject", "Insert Preset");
    static constexpr const char* kUpdatePreset = QT_TRANSLATE_NOOP("QObject", "Update Preset with Current Settings...");
    static constexpr const char* kRenamePreset = QT_TRANSLATE_NOOP("QObject", "Rename Preset...");
    static constexpr const char* kDeletePreset = QT_TRANSLATE_NOOP("QObject", "Delete Preset");
    static constexpr const char* kMovePreset = QT_TRANSLATE_NOOP("QObject", "Move Preset...");
    static constexpr const char* kImportPreset = QT_TRANSLATE_NOOP("QObject", "Import Preset...");
    static constexpr const char* kExportPreset = QT_TRANSLATE_NOOP("QObject", "Export Preset...");
    /// The entry hides the category in the store; to the user that is deleting it.
    static constexpr const char* kHideCategory = QT_TRANSLATE_NOOP("QObject", "Delete Category");
    static constexpr const char* kRenameCategory = QT_TRANSLATE_NOOP("QObject", "Rename Category");
    static constexpr const char* kExportCategory = QT_TRANSLATE_NOOP("QObject", "Export Category");
    static constexpr const char* kSetCategoryPreview = QT_TRANSLATE_NOOP("QObject", "Set Category Preview");

    ~IVXPresetBrowserMenuProvider() override;

    /// Holds a reference to the context until the next one comes, or the provider goes.
    virtual void setMenuClientContext(IVXPresetBrowserMenuContext* inContext) = 0;
};
