/*
 * Checks how complete media files are told from damaged and cut ones, and that a file which fails
 * the check is removed. Pictures are encoded from noise and films are put together from bare
 * boxes, so a row can cut or alter known bytes. Each test writes them into a temporary folder of
 * its own.
 */
#include "base/files.h"
#include "base/media/whole_media.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace sv {
namespace {

/// Noise, so that the encoded picture is large and its every part matters.
QByteArray encoded(const char* format) {
    QImage image(320, 240, QImage::Format_RGB32);
    // A fixed seed gives the same picture in each run, so a cut falls in the same place.
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
}

// The size counts its own four bytes and the four of the type: box("ftyp", "isom") starts with 12.
// The type must have four characters for this to hold.
QByteArray box(const char* type, const QByteArray& payload = {}) {
    QByteArray header(4, 0);
    qToBigEndian<quint32>(quint32(8 + payload.size()), header.data());
    return header + type + payload;
}

struct WholeMedia : testing::Test {
    QString write(const QByteArray& bytes, const QString& name = "file") {
        const QString path = folder.filePath(name);
        writeFileAtomically(path, bytes);
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(WholeMedia, APictureOrAFilmIsWholeOnlyToItsEnd) {
    const QByteArray png = encoded("png");
    const QByteArray jpeg = encoded("jpg");
    const QByteArray film =
        box("ftyp", "isom") + box("moov", QByteArray(40, 'm')) + box("mdat", QByteArray(90, 'd'));
    // Keeps the signature and the header chunk, 8 + 25 = 33 bytes, and the closing chunk of 12,
    // with filler of the right length between them. Size, start and end thus look right, and the
    // damage lies in the data.
    QByteArray lyingPng = png.first(33);
    lyingPng += QByteArray(png.size() - 45, 'x') + png.last(12);
    struct Row {
        const char* what;
        QByteArray bytes;
        bool picture;
        bool film;
    };
    // The film is 12 + 48 + 98 = 158 bytes; cut by 30, its last box still announces 98 but has 68.
    std::vector<Row> rows{
        {"a PNG", png, true, false},
        {"a PNG's first 30,000 bytes", png.first(30'000), false, false},
        {"a PNG without its last chunk", png.chopped(12), false, false},
        {"a PNG whose body is noise", lyingPng, false, false},
        {"a JPEG", jpeg, true, false},
        {"a JPEG cut in its data", jpeg.first(jpeg.size() * 2 / 3), false, false},
        {"a JPEG with a camera's bytes after its end", jpeg + QByteArray(4096, 'c'), true, false},
        {"a film", film, false, true},
        {"a film cut in its media", film.chopped(30), false, false},
        {"a film without a movie", box("ftyp", "isom") + box("mdat", "d"), false, false},
        {"nothing", {}, false, false},
    };
    // Qt writes WebP through a plugin that may not be installed.
    if (QImageWriter::supportedImageFormats().contains("webp")) {
        const QByteArray webp = encoded("webp");
        rows.push_back({"a WebP", webp, true, false});
        rows.push_back({"a WebP cut short", webp.first(webp.size() / 2), false, false});
    }
    for (const Row& row : rows) {
        // The same name without a suffix serves each row, so the bytes alone tell the kind.
        const QString path = write(row.bytes);
        EXPECT_EQ(isWholePicture(path), row.picture) << row.what;
        EXPECT_EQ(isWholeFilm(path), row.film) << row.what;
        EXPECT_EQ(isWholeMedia(path), row.picture || row.film) << row.what;
        EXPECT_EQ(isWholeMedia(path, "video"), row.film) << row.what;
    }
}

TEST_F(WholeMedia, AKeptFileStaysOnlyWhileItIsWholeAndNoLink) {
    const QByteArray png = encoded("png");
    const QString whole = write(png, "whole.png");
    EXPECT_TRUE(keepIfWhole(whole));
    EXPECT_FALSE(keepIfWhole(whole, "video")); // Of the other kind, it goes too.
    EXPECT_FALSE(QFile::exists(whole));

    const QString cut = write(png.first(png.size() / 2), "cut.png");
    EXPECT_FALSE(keepIfWhole(cut));
    EXPECT_FALSE(QFile::exists(cut));

    const QString target = write(png, "elsewhere.png");
    const QString link = folder.filePath("link.png");
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_FALSE(keepIfWhole(link));
    // exists() follows a link, and the target is still there, so false means that the link itself
    // is gone.
    EXPECT_FALSE(QFileInfo::exists(link));
    EXPECT_TRUE(QFile::exists(target));

    EXPECT_FALSE(keepIfWhole(folder.filePath("missing.png")));
}

} // namespace
} // namespace sv
