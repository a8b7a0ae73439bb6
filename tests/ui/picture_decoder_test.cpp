/*
 * Checks that a decoded photo is turned upright and scaled to the tile that asks for it, but never
 * enlarged.
 */
#include "ui/pictures/picture_decoder.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <gtest/gtest.h>

namespace sv {
namespace {

TEST(PictureDecoder, ACameraPhotoComesUprightAndNoLargerThanItsTile) {
    QImage sideways(2400, 1200, QImage::Format_RGB32);
    sideways.fill(Qt::black);
    // The left half is white. A quarter turn clockwise brings it to the top, so the upright
    // picture is 1200 by 2400 with black below.
    QPainter(&sideways).fillRect(0, 0, 1200, 1200, Qt::white);
    QBuffer file;
    QImageWriter writer(&file, "jpeg");
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(sideways));

    // For a tile of 200 by 200, Cover brings the width to 200 and Contain the height. A tile of
    // 4000 keeps the natural size.
    const std::pair<PictureDemand, QSize> cases[] = {
        {{{200, 200}, PictureFit::Cover}, {200, 400}},
        {{{200, 200}, PictureFit::Contain}, {100, 200}},
        {{{200, 200}, PictureFit::Cover, 50}, {50, 100}},
        {{{4000, 4000}, PictureFit::Cover}, {1200, 2400}},
    };
    for (const auto& [demand, size] : cases) {
        const DecodedPicture picture = decodePicture(file.data(), demand);
        const QImage& image = picture.frames.first().image;
        EXPECT_EQ(picture.natural, QSize(1200, 2400));
        EXPECT_EQ(image.size(), size);
        // The limits leave room for JPEG loss.
        EXPECT_GT(image.pixelColor(size.width() - 5, 5).lightness(), 240);
        EXPECT_LT(image.pixelColor(5, size.height() - 5).lightness(), 15);
    }
}

} // namespace
} // namespace sv
