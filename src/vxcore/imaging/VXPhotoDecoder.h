#pragma once

#include <vxcore/imaging/VXImage.h>

/// Reads the photo in a file, whatever its extension claims: upright, fitted inside inBounds but never enlarged, and
/// converted from its embedded profile to the registered profile of that name (sRGB when the name is empty or
/// unknown). Empty bounds ask for the full size. A JPEG is decoded straight to the small size, which is many times
/// faster than scaling it afterwards.
///
/// A file that is unreadable, cut short or too large gives a status, a null image and one line in the log. What Qt's
/// readers warn of while they read, such as a gap in a JPEG's data, is logged with the file's name, once for as long as
/// the file stays as it is; to catch it, the first call installs a message handler that passes everything else on.
/// Formats other than JPEG must fit QImageReader::allocationLimit() at their full size. It blocks, so widgets go
/// through VXPreviewSvc.
VXCORE_EXPORT VXErrorStatus VXDecodePhoto(const QString& inPath, const QSize& inBounds, const QString& inProfileName,
                                          QImage& outImage);
