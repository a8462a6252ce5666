/*
 * Gives every new sub-model a unique uuid, which setUuid() can replace.
 */
#include <vxwidgets/presets/categories/VXNDSubModel.h>

#include <vxcore/base/VXQtStringUtils.h>

VXNDSubModel::VXNDSubModel()
    : mUuid(VXQtStringUtils::createUniqueID().toStdString())
{
}
