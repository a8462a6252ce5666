#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QString>
#include <QtGlobal>

class QWidget;

/// The records of a system-requirements check. The host fills the first two with its own requirements and what it has
/// measured; the library measures nothing and holds no requirement of its own. Memory sizes are bytes.

/// Windows fills major, minor and build; macOS major, minor and patch.
struct VeskSystemRequirementsOSVersion
{
    int major = 0;
    int minor = 0;
    int patch = 0;
    int build = 0;
};

/// The version of the graphics interface that the hardware supports: DirectX or Vulkan on Windows, Metal on macOS.
struct VXGPUDeviceGraphicsHardwareVersion
{
    int major = 0;
    int minor = 0;
    int patch = 0;
};

struct VeskSystemRequirementsSpec
{
    QString applicationName;
    /// The page that Learn More opens; empty leaves the button without effect.
    QString learnMoreUrl;
    VeskSystemRequirementsOSVersion minimumOSVersion;
    VeskSystemRequirementsOSVersion recommendedOSVersion;
    VXGPUDeviceGraphicsHardwareVersion minimumGraphicsVersion;
    VXGPUDeviceGraphicsHardwareVersion recommendedGraphicsVersion;
    quint64 minimumVRAM = 0;
    quint64 recommendedVRAM = 0;
    quint64 minimumRAM = 0;
    quint64 recommendedRAM = 0;
};

struct VeskSystemRequirementsSystemInfo
{
    enum : int { kPlatformWindows = 1, kPlatformMac = 2 };
    enum : int { kGraphicsApiVulkan = 2 };

    /// kPlatformWindows or kPlatformMac; any other value gets neutral texts.
    int platform = 0;
    VeskSystemRequirementsOSVersion osVersion;
    /// A graphics device that the application can use was found.
    bool graphicsHardwareSupported = false;
    /// On Windows, the interface that graphicsVersion is of: kGraphicsApiVulkan, or any other value for DirectX.
    int graphicsApi = 0;
    VXGPUDeviceGraphicsHardwareVersion graphicsVersion;
    quint64 vram = 0;
    quint64 ram = 0;
    /// Whether the video-memory requirement applies to this machine at all.
    bool vramApplies = false;
};

enum VeskSystemRequirementCheckStatus : int {
    Met = 0,              ///< At or above the recommended level.
    BelowRecommended = 1, ///< At or above the minimum only.
    BelowMinimum = 2,
};

enum VeskSystemRequirementsAction : int {
    NotShown = 0,
    Continue = 1,
    Quit = 2,
};

struct VeskSystemRequirementsDialogResult
{
    VeskSystemRequirementsAction action = NotShown;
    bool dialogShown = false;
    /// The worst of the four below.
    VeskSystemRequirementCheckStatus overallStatus = Met;
    VeskSystemRequirementCheckStatus osStatus = Met;
    VeskSystemRequirementCheckStatus graphicsStatus = Met;
    VeskSystemRequirementCheckStatus vramStatus = Met;
    VeskSystemRequirementCheckStatus ramStatus = Met;
    /// The do-not-show-again switch was on when the dialog closed. The host keeps it.
    bool dontShowAgain = false;
    VeskSystemRequirementsSpec spec;
    /// As evaluated: the memory sizes snapped to the nominal sizes they stand for.
    VeskSystemRequirementsSystemInfo systemInfo;
};

/// The whole check at start-up. Reported memory sizes are first snapped to the nearest nominal size when they are
/// plainly meant as one (15.9 GiB counts as 16); when anything falls short, the dialog is run modally. Below the
/// minimum the user can only quit; below the recommended level the user may go on, and the host may skip that warning
/// by passing back the do-not-show-again choice in inSkipRecommendedWarning. Quitting is the host's to do.
VXWIDGETS_EXPORT VeskSystemRequirementsDialogResult VeskShowSystemRequirementsDialogIfNeeded(
    QWidget* inParent, const VeskSystemRequirementsSpec& inSpec, const VeskSystemRequirementsSystemInfo& inSystemInfo,
    bool inSkipRecommendedWarning);
