#pragma once

#include <vxcore/presets/VXNDService.h>

#include <QTemporaryDir>

namespace Test {

/// The shared preset store over a temporary folder, emptied when the fixture goes. The functions that add a record
/// return its uuid.
class PresetStore
{
public:
    PresetStore();
    ~PresetStore();
    Q_DISABLE_COPY_MOVE(PresetStore)

    VXNDService& service() const { return *mService; }

    std::string addCategory(const QString& inName, const std::string& inParent = {},
                            const std::vector<std::string>& inPluginIDs = {});
    std::string addPreset(const QString& inName, const std::string& inCategory,
                          const std::vector<std::string>& inPluginIDs = {});

private:
    QTemporaryDir mFolder;
    VXRef<VXNDService> mService;
};

} // namespace Test
