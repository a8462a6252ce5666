#pragma once

#include <vxcore/VXCoreExport.h>

#include <QStringList>

/// The tags of photo metadata that a text can hold, such as "{camera}", which the renderer replaces with the photo's
/// value, and the names under which menus offer them.
class VXCORE_EXPORT VXTextToolMetadataFilterHelper
{
public:
    /// In the order in which menus list them.
    static QStringList getMetadataTags();
    /// The name of a tag in the current language; a tag that is not ours is returned as it is.
    static QString friendlyNameForTag(const QString& inTag);
};
