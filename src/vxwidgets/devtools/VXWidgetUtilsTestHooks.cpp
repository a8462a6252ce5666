#include <vxwidgets/theme/VXWidgetUtils.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/devtools/TestVXPreset.h>
#include <vxwidgets/devtools/TestVXPresetManager.h>
#include <vxwidgets/presets/dialogs/VeskCategoryCreateDialog.h>
#include <vxwidgets/presets/dialogs/VeskUserPresetDialog.h>
#include <vxwidgets/theme/VXWidgetsWindows.h>

#include <cstdlib>
#include <memory>

void VXWidgetUtils::testDialogUI(const QString& dialogName)
{
    if (!VXQtSysInfo::isDebugBuild())
        return;

    auto manager = std::make_unique<TestVXPresetManager>();
    auto preset = std::make_unique<TestVXPreset>();
    preset->setName(VXString(QStringLiteral("TestVXPresetName")));
    preset->setAuthor(VXString(QStringLiteral("TestVXPresetAuthor")));
    preset->setDescription(VXString(QStringLiteral("TestVXPresetDescription")));

    const bool all = dialogName.compare(QLatin1String("All"), Qt::CaseInsensitive) == 0;
    if (all || dialogName.compare(QLatin1String("VeskUserPresetDialog"), Qt::CaseInsensitive) == 0) {
        // The first dialog stays alive, hidden, while the second runs, as a host's would.
        const auto newPreset = std::make_unique<VeskUserPresetDialog>(
            VXWidgetsActiveMainWindow(), preset.get(), manager.get(), QStringLiteral("Test New Category"), false);
        newPreset->exec();
        const auto editPreset = std::make_unique<VeskUserPresetDialog>(
            VXWidgetsActiveMainWindow(), preset.get(), manager.get(), QStringLiteral("Test Edit Category"), true);
        editPreset->exec();
    }
    if (all || dialogName.compare(QLatin1String("VeskCategoryCreateDialog"), Qt::CaseInsensitive) == 0)
        VeskCategoryCreateDialog(VXWidgetsActiveMainWindow()).exec();

    // The preset goes first, then the manager, whose folders it may have been saved into.
    preset.reset();
    manager.reset();
}

void VXWidgetUtils::testCrashReport()
{
    // An abort, unlike a stray write, ends the process the same way in every build and under the sanitizers, and
    // crash reporters catch its signal.
    std::abort();
}
