#pragma once

#include <vxcore/base/CBaseCore.h>

class VXNDPresetCategory;
class VXNDPresetWrapper;

/// Steps through presets that the preset service listed. Each preset is the iterator's, and lives as long as it does.
class IVXNDServicePresetIterator : public virtual CBaseCore
{
public:
    /// False, and null, once every preset has been handed out.
    virtual bool next(VXNDPresetWrapper*& outPreset) = 0;
};

/// The same for categories.
class IVXNDServiceCategoryIterator : public virtual CBaseCore
{
public:
    virtual bool next(VXNDPresetCategory*& outCategory) = 0;
};
