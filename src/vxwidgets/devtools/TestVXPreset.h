#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <vxcore/base/VXFoundation.h>
#include <vxcore/presets/VXPreset.h>

/// A preset without module data, for opening the preset dialogs where no tool has made a real one: give it a name,
/// an author and a description and hand it to a dialog. Everything else is the base's own.
class VXWIDGETS_EXPORT TestVXPreset : public VXPreset
{
public:
    TestVXPreset() = default;
    ~TestVXPreset() override = default;

    // A tool module would read and write its data here; the double has none, so these do nothing.
    void initWithPresetData(__CFDictionary* /*inData*/) {}
    /// Always null.
    __CFDictionary* presetData() { return nullptr; }
    void deletePreset() {}
};
