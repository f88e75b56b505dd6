#pragma once

#include <QImage>
#include <QString>

namespace tk {

// Writes a picture of a window as PNG, quickly: no row filters and the fastest deflate
// level. A window's picture is mostly flat colour, so this file is about three times the size
// of a tightly packed one but is written in a fraction of the time, and taking pictures is
// what "--grab" and every UI test do on their way out. The pixels are exactly the image's;
// opaque images are written without an alpha channel. False when the file cannot be written.
bool savePicture(const QImage& image, const QString& path);

}  // namespace tk
