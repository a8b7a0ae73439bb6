#include "support/basics/bad_photos.h"

#include "base/files.h"
#include "sandbox/media/picture.h"

#include <QFile>

namespace sv::test {

QByteArray samplePng() {
    return QByteArray::fromStdString(sandbox::samplePicture({120, 160}, "png"));
}

std::vector<BadPhoto> writeBadPhotos(const QString& folder) {
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        writeFileAtomically(folder + "/" + name, bytes);
        return folder + "/" + name;
    };
    const QByteArray png = samplePng();
    QByteArray garbageBody = png;
    // The signature, the header chunk and the closing chunk stay whole.
    for (qsizetype i = 40; i < garbageBody.size() - 12; ++i)
        garbageBody[i] = char(i * 7);

    const QString large = folder + "/large.jpg";
    QFile file(large);
    // Sparse: its size comes from the file system, and none of it need be read.
    if (!file.open(QIODevice::WriteOnly) || file.write("\xff\xd8\xff") != 3 ||
        !file.resize(200 * 1024 * 1024))
        throw std::runtime_error("cannot write the large file");
    const QString link = folder + "/passwd.png";
    if (!QFile::exists(link) && !QFile::link("/etc/passwd", link))
        throw std::runtime_error("cannot make the link");

    return {
        {"an empty file", write("empty.png", {})},
        {"200 MB", large},
        {"a PNG signature and nothing of a picture", write("lying.png", png.left(8) + QByteArray(4000, 'x'))},
        {"a PNG whose body is garbage", write("garbage.png", garbageBody)},
        {"a link to a system file", link}};
}

} // namespace sv::test
