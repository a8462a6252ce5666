#pragma once

#include <vxcore/base/CBaseCore.h>

#include <string>
#include <unordered_map>
#include <vector>

/// What a host application tells the library about itself: which plug-ins it runs and which preset categories it
/// wants shown. The host implements it and keeps it alive for as long as the objects that it was handed to.
class IVXHostConfig : public virtual CBaseCore
{
public:
    using PluginIDsByType = std::unordered_map<std::string, std::vector<std::string>>;

    /// The host's plug-in ids, grouped by plug-in family.
    virtual PluginIDsByType pluginIDsByType() const = 0;
    /// Whether preset browsers list the category.
    virtual bool showsPresetCategory(const std::string& inCategoryUuid) const = 0;
};
