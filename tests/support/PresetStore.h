#pragma once

#include <vxcore/presets/VXNDService.h>

#include <QTemporaryDir>

namespace Test {

/// The shared preset store, emptied when the fixture goes. The functions that add a record return its uuid.
class PresetStore
{
public:
    /// Files go to a temporary folder; the memory is quicker to fill with thousands of presets.
    enum class Storage { Files, Memory };

    explicit PresetStore(Storage inStorage = Storage::Files);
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
