#include "picturefile.h"

#include <png.h>

#include <QSaveFile>
#include <vector>

namespace tk {
namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void noFlush(png_structp) {}

// The rows as libpng takes them without a converted copy of the whole picture: a window's
// picture comes as 32-bit pixels, blue first in memory on this byte order, and libpng drops
// the padding byte or keeps the alpha while it writes.
struct Rows {
    QImage image;
    bool alpha = false;
    bool bgrx = false;  // 32-bit pixels as the image stores them, not converted bytes
};

Rows rowsOf(const QImage& image)
{
    const bool alpha = image.hasAlphaChannel();
    if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        if (image.format() == QImage::Format_RGB32 && !alpha)
            return {image, false, true};
        if (alpha)
            return {image.convertToFormat(QImage::Format_ARGB32), true, true};
    }
    return {image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888), alpha, false};
}

// libpng reports its errors by longjmp; the encoder below keeps no C++ objects with
// destructors alive between setjmp and the rows it writes.
bool encode(const Rows& rows, std::vector<unsigned char>& out)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    const QImage& image = rows.image;
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 rows.alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    if (rows.bgrx) {
        png_set_bgr(png);
        if (!rows.alpha)
            png_set_filler(png, 0, PNG_FILLER_AFTER);
    }
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, image.constScanLine(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool savePicture(const QImage& image, const QString& path)
{
    if (image.isNull())
        return false;
    std::vector<unsigned char> bytes;
    if (!encode(rowsOf(image), bytes))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size()) &&
           file.commit();
}

}  // namespace tk
