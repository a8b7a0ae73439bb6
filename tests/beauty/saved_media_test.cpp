/*
 * Checks the two judgements made on media bytes before they are saved: whether an MP4 is whole and
 * has a video track, and whether a photo has an accepted size, type and content. The MP4 cases are
 * put together from small hand-made boxes, the photo cases from a sample picture that is padded,
 * cut or replaced.
 */
#include "base/files.h"
#include "beauty/saved/complete_mp4.h"
#include "beauty/saved/saved_media.h"
#include "sandbox/media/picture.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

#include <QtEndian>

namespace sv::test {
namespace {

QByteArray number(quint32 value) {
    QByteArray bytes(4, 0);
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The size counts the 8 header bytes as well: seven bytes of content give a size of 15.
QByteArray box(const char* type, const QByteArray& content) {
    return number(quint32(content.size() + 8)) + type + content;
}

// The handler type follows 8 bytes of other fields in hdlr, so an empty handler makes a box that
// ends before its type.
QByteArray track(const char* handler) {
    return box("trak", box("mdia", box("hdlr", QByteArray(8, 0) + handler)));
}

TEST(SavedMedia, OnlyAWholeMp4WithAVideoTrackIsComplete) {
    const QByteArray type = box("ftyp", "isom1234"), movie = box("moov", track("vide"));
    const QByteArray head = type + movie, data = box("mdat", "samples");
    // Size 0 means that the box runs to the end of the file, and size 1 that a 64-bit size follows
    // the type: 8 + 8 header bytes and one of content make 17. A 1 in the high half adds 4 GiB,
    // far past the end.
    const std::tuple<const char*, QByteArray, bool> cases[] = {
        {"plain", head + data, true},
        {"video after sound", type + data + box("moov", track("soun") + track("vide")), true},
        {"a last box of size 0", head + number(0) + "mdat" + "x", true},
        {"a 64-bit size", head + number(1) + "mdat" + number(0) + number(17) + "x", true},
        {"a short handler is passed over", type + data + box("moov", track("") + track("vide")), true},
        {"damage after the video track", type + data + box("moov", track("vide") + box("trak", "x")), true},
        {"damage before it", type + data + box("moov", box("trak", "x") + track("vide")), false},
        {"cut", (head + data).chopped(1), false},
        {"stray bytes", head + data + "1234567", false},
        {"a high half", head + number(1) + "mdat" + number(1) + number(17) + "x", false},
        {"a cut 64-bit header", head + data + number(1) + "free" + number(0), false},
        {"smaller than its header", head + data + number(4) + "free", false},
        {"sound only", type + data + box("moov", track("soun")), false},
        {"no samples", head + box("mdat", {}), false},
        {"a short file type", box("ftyp", "isom") + movie + data, false},
        {"empty", {}, false},
    };
    for (const auto& [name, bytes, complete] : cases)
        EXPECT_EQ(completeMp4(bytes), complete) << name;
}

TEST(SavedMedia, APhotoIsJudgedByItsBytes) {
    const TestMachine machine;
    const QString path = machine.path("photo.jpg");
    // Gives the type or the failure message as one string, so good and bad files fit in one table.
    const auto verdict = [&] {
        try {
            return readMedia(path, false).mime;
        } catch (const Failure& failure) {
            return failure.message();
        }
    };
    EXPECT_EQ(verdict(), "저장할 결과 파일을 찾지 못했습니다.");

    const QByteArray png = QByteArray::fromStdString(sandbox::samplePicture({32, 32}));
    // The limit is 12 * 1024 * 1024 = 12,582,912 bytes, inclusive. The type comes from the bytes,
    // as a PNG named photo.jpg shows, and a right signature is not enough: the picture must also
    // open.
    const std::pair<QByteArray, const char*> cases[] = {
        {png, "image/png"},
        {png.leftJustified(12'582'912, 0), "image/png"},
        {png.leftJustified(12'582'913, 0), "12MB 이하의 사진 파일을 확인해 주세요."},
        {{}, "12MB 이하의 사진 파일을 확인해 주세요."},
        {"\xff\xd8", "사진의 실제 파일 형식을 확인하지 못했습니다."},
        {"RIFF1234WAVEfmt ", "사진의 실제 파일 형식을 확인하지 못했습니다."},
        {"\xff\xd8\xff nothing more", "사진 파일을 열 수 없어 저장하지 못했습니다."},
        {png.first(png.size() / 2), "사진 파일을 열 수 없어 저장하지 못했습니다."},
    };
    for (const auto& [bytes, expected] : cases) {
        writeFileAtomically(path, bytes);
        EXPECT_EQ(verdict(), expected) << bytes.size() << " bytes";
    }
}

} // namespace
} // namespace sv::test
