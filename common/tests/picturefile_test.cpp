#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/ui/picturefile.h"

namespace {

// A picture whose every pixel differs from its neighbours, so that a swapped channel, a
// shifted row or a lost alpha shows at once.
QImage patterned(QImage::Format format, int width, int height, bool translucent)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y,
                                QColor((x * 37 + y) % 256, (y * 53 + x * 3) % 256, (x * y) % 256,
                                       translucent ? (x + y * 7) % 256 : 255));
    return image;
}

TEST(SavePicture, ReadsBackPixelForPixel)
{
    const struct {
        const char* name;
        QImage::Format format;
        bool translucent;
        bool alphaWritten;  // as Qt's own writer does: by the format, not by the pixels
    } cases[] = {
        {"window", QImage::Format_RGB32, false, false},
        {"bytes", QImage::Format_RGB888, false, false},
        {"premultiplied", QImage::Format_ARGB32_Premultiplied, false, true},
        {"translucent", QImage::Format_ARGB32, true, true},
    };
    QTemporaryDir folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An odd width, so that rows of three-byte pixels do not fall on word boundaries.
        const QImage image = patterned(c.format, 37, 11, c.translucent);
        const QString path = folder.filePath(QString::fromLatin1(c.name) + QStringLiteral(".png"));
        ASSERT_TRUE(tk::savePicture(image, path));
        const QImage back(path);
        ASSERT_EQ(back.size(), image.size());
        EXPECT_EQ(back.hasAlphaChannel(), c.alphaWritten);
        const QImage::Format compared = c.alphaWritten ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        EXPECT_EQ(back.convertToFormat(compared), image.convertToFormat(compared));
    }
}

TEST(SavePicture, RefusesWhatCannotBeWritten)
{
    QTemporaryDir folder;
    EXPECT_FALSE(tk::savePicture(patterned(QImage::Format_RGB32, 4, 4, false), folder.filePath("missing/a.png")));
    EXPECT_FALSE(tk::savePicture(QImage(), folder.filePath("empty.png")));
}

}  // namespace
