/*
 * Writes a stack path as group/bundle#index; a default one gives "/#0".
 */
#include <vxcore/edits/VXCoreStackPath.h>

QString VXCoreStackPath::show() const
{
    return QStringLiteral("%1/%2#%3").arg(mGroupID, mBundleID).arg(mBundleIndex);
}
