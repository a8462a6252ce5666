#include <vxwidgets/devtools/TestVXPresetManager.h>

#include <vxcore/platform/VXDir.h>

TestVXPresetManager::TestVXPresetManager()
    : VXPresetManager(VXString(QStringLiteral("TestVXPresetManagerModuleDataPath")),
                      VXString(QStringLiteral("TestVXPresetManagerPresetDir")),
                      VXString(QStringLiteral(".TestVXPresetManager")))
{
}

TestVXPresetManager::~TestVXPresetManager()
{
    // Both calls leave a folder that holds anything where it is, so their results need no look.
    VXDir dir(getModuleDataPath());
    dir.rmdir(getPresetFolderName());
    dir.rmdir(VXString());
    dir.close();
}
