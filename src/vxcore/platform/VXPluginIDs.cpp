/*
 * Defines the plug-in identifiers and keeps one family string for the whole process. The family
 * starts as "vx.plugin" and can be replaced at run time, so its getter and setter share one object
 * guarded by a mutex. A new family leaves the identifiers as they are, since each spells out its
 * own prefix.
 */
#include <vxcore/platform/VXPluginIDs.h>

#include <mutex>

const CFStringRef kVXRUXPluginIDBrundle = __CFStringMakeConstantString("vx.plugin.brundle");
const CFStringRef kVXRUXPluginIDCindral = __CFStringMakeConstantString("vx.plugin.cindral");
const CFStringRef kVXRUXPluginIDCorvane = __CFStringMakeConstantString("vx.plugin.corvane");
const CFStringRef kVXRUXPluginIDDorrin = __CFStringMakeConstantString("vx.plugin.dorrin");
const CFStringRef kVXRUXPluginIDLorvick = __CFStringMakeConstantString("vx.plugin.lorvick");
const CFStringRef kVXRUXPluginIDMorvain = __CFStringMakeConstantString("vx.plugin.morvain");
const CFStringRef kVXRUXPluginIDQuindle = __CFStringMakeConstantString("vx.plugin.quindle");
const CFStringRef kVXRUXPluginIDQuorvel = __CFStringMakeConstantString("vx.plugin.quorvel");
const CFStringRef kVXRUXPluginIDTamberly = __CFStringMakeConstantString("vx.plugin.tamberly");
const CFStringRef kVXRUXPluginIDTollen = __CFStringMakeConstantString("vx.plugin.tollen");
const CFStringRef kVXRUXPluginIDUlvane = __CFStringMakeConstantString("vx.plugin.ulvane");
const CFStringRef kVXRUXPluginIDVantor = __CFStringMakeConstantString("vx.plugin.vantor");
const CFStringRef kVXRUXPluginIDWexley = __CFStringMakeConstantString("vx.plugin.wexley");

namespace {

struct PluginFamily
{
    std::mutex lock;
    std::string value = "vx.plugin";
};

// Built on the first call, so that even a static initialiser elsewhere finds the mutex and the
// default value ready.
PluginFamily& pluginFamily()
{
    static PluginFamily family;
    return family;
}

} // namespace

std::string VXProcessGetPluginFamily()
{
    PluginFamily& family = pluginFamily();
    const std::scoped_lock lock(family.lock);
    // The copy is made before the lock is released, so a later change of family cannot disturb the
    // caller's string.
    return family.value;
}

void VXProcessSetPluginFamily(const std::string& inFamily)
{
    PluginFamily& family = pluginFamily();
    const std::scoped_lock lock(family.lock);
    family.value = inFamily;
}
