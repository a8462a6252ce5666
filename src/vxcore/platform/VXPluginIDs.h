#pragma once

#include <vxcore/base/VXFoundation.h>

#include <string>

/// The identifiers of the family's module plug-ins.
VXCORE_EXPORT extern const CFStringRef kVXRUXPluginIDCindral;
VXCORE_EXPORT extern const CFStringRef kVXRUXPluginIDCorvane;
VXCORE_EXPORT extern const CFStringRef kVXRUXPluginIDDorrin;
VXCORE_EXPORT extern const CFStringRef kVXRUXPluginIDLorvick;
VXCORE_EXPORT extern const CFStringRef kVXRUXPluginIDMorvain;
VXCORE_EXPORT extern const CFStringRef kVXRUXPluginIDQuindle;
VXCORE_EXPORT extern const CFStringRef kVXRUXPluginIDQuorvel;
VXCORE_EXPORT extern const CFStringRef kVXRUXPluginIDTamberly;
VXCORE_EXPORT extern const CFStringRef kVXRUXPluginIDTollen;
VXCORE_EXPORT extern const CFStringRef kVXRUXPluginIDUlvane;
VXCORE_EXPORT extern const CFStringRef kVXRUXPluginIDVantor;
VXCORE_EXPORT extern const CFStringRef kVXRUXPluginIDWexley;

/// Stands for the process as a whole rather than for one of its modules.
VXCORE_EXPORT extern const CFStringRef kVXRUXPluginIDBrundle;

/// The plug-in family of the running process, a reverse-domain prefix that its own plug-in ids begin with, such as
/// "vx.plugin". A setting, so that a host of another family can change it before building its windows.
VXCORE_EXPORT std::string VXProcessGetPluginFamily();
VXCORE_EXPORT void VXProcessSetPluginFamily(const std::string& inFamily);
