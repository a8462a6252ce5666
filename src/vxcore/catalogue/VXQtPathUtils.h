#pragma once

#include <vxcore/catalogue/VXQtPath.h>

/// Questions about a path that only the system can answer.
namespace VXQtPathUtils {

VXCORE_EXPORT bool isFolder(const QString& inPath);

/// Whether the path is the user's desktop or pictures folder, or lies below it.
VXCORE_EXPORT bool isDesktopPath(const QString& inPath);
VXCORE_EXPORT bool isPicturesPath(const QString& inPath);

/// The root of the volume that holds the path; empty when the path does not exist.
VXCORE_EXPORT VXQtPath getVolumeGivenPath(const VXQtPath& inPath);
/// The volume's label; empty when it has none.
VXCORE_EXPORT QString getVolumeDisplayName(const VXQtPath& inVolume);
/// The label of the volume whose root is this very path; empty for any other path.
VXCORE_EXPORT QString getPrettyVolumeName(const VXQtPath& inPath);

/// Whether a name can stand for one file or folder inside another: not empty, without a separator of any platform or
/// a control character, and neither "." nor "..". Names that users give and that become part of a path must pass it.
VXCORE_EXPORT bool isPathComponent(const QString& inName);
/// A name that users gave, made into one entry of a folder, for a file or folder proposed to them: separators, control
/// characters, and a leading dot that would hide the entry or climb out of the folder, become underscores. An empty
/// name stays empty.
VXCORE_EXPORT QString toPathComponent(const QString& inName);

/// Whether a file or a folder is there.
VXCORE_EXPORT bool pathExists(const QString& inPath);
/// The user's desktop folder.
VXCORE_EXPORT QString desktopPath();

/// The folder in which a product keeps what belongs to the user, such as the presets that the user makes: a folder
/// named after the product in the system's folder for application data, with inSubfolder appended unless it is
/// empty. With inCreate the folder is made when it is missing. inProductID is the text of one of the product
/// identifiers; an unknown one names its folder itself.
VXCORE_EXPORT QString getUserAppDataPathForProduct(const QString& inProductID, const QString& inSubfolder,
                                                   bool inCreate);
/// Puts the products' folders into inFolder instead, for a host or a test that keeps user data elsewhere; an empty
/// folder goes back to the system's. GUI thread only.
VXCORE_EXPORT void setUserAppDataRoot(const QString& inFolder);

} // namespace VXQtPathUtils
