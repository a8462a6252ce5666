#pragma once

#include <vxcore/platform/VXHelpSite.h>

/// Where the large tool tip of a tool finds its animation and its help page.
namespace ToolHelp {

inline QString animation(const char* inTool)
{
    return QStringLiteral(":/VXWidgets/ToolTips/%1.gif").arg(QLatin1String(inTool));
}

inline QString link(const char* inTool)
{
    return VXHelpSite::pageAddress(QStringLiteral("tools/") + QLatin1String(inTool));
}

} // namespace ToolHelp
