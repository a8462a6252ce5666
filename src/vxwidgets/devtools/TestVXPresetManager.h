#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <vxcore/presets/VXPresetManager.h>

/// A preset manager over folders of its own, for opening the preset dialogs without touching the user's presets.
/// Its folders lie in the user data folder (see VXQtPathUtils::setUserAppDataRoot, which a test points at a
/// temporary folder), never in the working directory, and it removes them again when it is destroyed, as far as
/// they are empty: presets saved into it stay, and so do their folders.
class VXWIDGETS_EXPORT TestVXPresetManager : public VXPresetManager
{
public:
    TestVXPresetManager();
    ~TestVXPresetManager() override;
};
