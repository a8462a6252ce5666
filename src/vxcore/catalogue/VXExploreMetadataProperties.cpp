/*
 * Turns what QImageReader finds in an image file's header into a small value object. The stored
 * size decides whether there is anything to report: without one the defaults go back untouched,
 * with one the orientation is translated from Qt's flags.
 */
#include <vxcore/catalogue/VXExploreMetadataProperties.h>

#include <vxcore/catalogue/VXQtPath.h>

#include <QImageReader>

namespace {

/// The orientation tag's number for each of Qt's transformations.
VXMetaDataOrientation orientationOf(QImageIOHandler::Transformations inTransformation)
{
    switch (inTransformation) {
    case QImageIOHandler::TransformationMirror:
        return kVXOrientationMirror;
    case QImageIOHandler::TransformationRotate180:
        return kVXOrientationRotate180;
    case QImageIOHandler::TransformationFlip:
        return kVXOrientationFlip;
    // Flipping top to bottom and then turning 90 degrees clockwise takes pixel (x, y) to (y, x), a
    // transpose. Mirroring before the same turn swaps along the other diagonal instead.
    case QImageIOHandler::TransformationFlipAndRotate90:
        return kVXOrientationTranspose;
    case QImageIOHandler::TransformationRotate90:
        return kVXOrientationRotate90;
    case QImageIOHandler::TransformationMirrorAndRotate90:
        return kVXOrientationTransverse;
    case QImageIOHandler::TransformationRotate270:
        return kVXOrientationRotate270;
    default:
        return kVXOrientationUpright;
    }
}

} // namespace

VXExploreMetadataProperties VXExploreMetadataProperties::readFrom(const VXQtPath& inPath)
{
    VXExploreMetadataProperties properties;
    QImageReader reader(inPath.text());
    const QSize size = reader.size();
    // Has to come before any field is set, so that a failed read leaves isValid() false and the
    // orientation upright.
    if (!size.isValid())
        return properties;
    properties.mValid = true;
    properties.mPixelSize = size;
    const QImageIOHandler::Transformations transformation = reader.transformation();
    properties.mHasOrientation = transformation != QImageIOHandler::TransformationNone;
    properties.mOrientation = orientationOf(transformation);
    return properties;
}
