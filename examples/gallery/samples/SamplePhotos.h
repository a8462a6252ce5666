#pragma once

#include <QString>

namespace Gallery {

/// The folder that the gallery browses. Unless one was set, the first call fills a temporary one with made-up photos.
QString photoFolder();
void setPhotoFolder(const QString& inFolder);

} // namespace Gallery
