/*
 * Starts a style with no sequences assigned and not modified.
 */
#include <vxcore/shortcuts/VXShortcutPreset.h>

VXShortcutPreset::VXShortcutPreset(const QString& inStyleID, const QString& inName, bool inFactory)
    : mStyleID(inStyleID)
    , mName(inName)
    , mFactory(inFactory)
{
}
