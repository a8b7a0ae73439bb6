/*
 * Checks which files are taken as a member's photo. Each test writes files into the machine's own
 * folder and passes their paths, with a size rule, to `takeMemberPhoto`. A taken photo returns its
 * type, its bytes and the path it was read from; a refused one throws `PhotoRefused` with the
 * words for the member. Judging by content and refusing anything incomplete are the two rules
 * behind the cases.
 */
#include "base/files.h"
#include "core/language/app_language.h"
#include "sandbox/media/picture.h"
#include "support/basics/bad_photos.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"
#include "ui/photos/photo_intake.h"

#include <QFile>

namespace sv::test {
namespace {

QByteArray pictureOf(const char* format) {
    return QByteArray::fromStdString(sandbox::samplePicture({96, 128}, format));
}

struct PhotoIntake : testing::Test {
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = machine.path(name);
        writeFileAtomically(path, bytes);
        return path;
    }

    TestMachine machine;
    // The limit is 6 * 1024 * 1024 = 6,291,456 bytes, which the messages show as 6MB.
    const PhotoRule rule{.largest = 6 * 1024 * 1024};
};

TEST_F(PhotoIntake, TakesAWholePictureByItsBytesAndFollowsALink) {
    const struct {
        const char* format;
        const char* mime;
    } pictures[] = {{"png", "image/png"}, {"jpeg", "image/jpeg"}, {"webp", "image/webp"}};
    for (const auto& [format, mime] : pictures) {
        const QByteArray bytes = pictureOf(format);
        // The name says nothing: the bytes do.
        const QString path = write(QString("photo-%1.txt").arg(format), bytes);
        const TakenPhoto taken = await(takeMemberPhoto(path, rule));
        EXPECT_EQ(taken.mime, mime);
        EXPECT_EQ(taken.bytes, bytes);
        EXPECT_EQ(taken.path, path);
    }
    const QString real = write("real.png", pictureOf("png"));
    ASSERT_TRUE(QFile::link(real, machine.path("link.png")));
    // The returned path is that of the target, so later steps do not depend on the link.
    EXPECT_EQ(await(takeMemberPhoto(machine.path("link.png"), rule)).path, real);
    // Exactly at the limit is taken.
    QByteArray padded = pictureOf("jpeg");
    // The filling leaves two bytes for the JPEG end marker, so the sum is exactly the limit and
    // the file still ends as a whole JPEG does. Without the marker it could be refused as cut off.
    padded += QByteArray(rule.largest - padded.size() - 2, '\0') + "\xff\xd9";
    EXPECT_EQ(await(takeMemberPhoto(write("exact.jpg", padded), rule)).bytes.size(), rule.largest);
}

// Each of these was once taken as a photo somewhere.
TEST_F(PhotoIntake, RefusesWhatIsNoWholePictureWithPhotoSelectsWords) {
    const QByteArray png = samplePng();
    const QByteArray jpeg = pictureOf("jpeg");
    const QByteArray webp = pictureOf("webp");
    // The target is never created, so the link exists but leads nowhere.
    ASSERT_TRUE(QFile::link(machine.path("nowhere"), machine.path("dangling.png")));
    createFolder(machine.path("folder.png"));

    // The shared collection of bad photos comes first and the cases of this test are added to it.
    // "/dev/zero" is among them because it has no end: reading it to the last byte would never
    // return.
    std::vector<BadPhoto> refused = writeBadPhotos(machine.root.path());
    refused.insert(refused.end(),
                   {
                       {"one byte over the limit",
                        write("over.jpg", jpeg + QByteArray(rule.largest - jpeg.size() + 1, '\0'))},
                       {"a cut-off PNG", write("cut.png", png.left(png.size() - 20))},
                       {"a cut-off JPEG", write("cut.jpg", jpeg.left(jpeg.size() / 2))},
                       {"a cut-off WebP", write("cut.webp", webp.left(webp.size() / 2))},
                       {"text under a picture's name", write("text.jpg", "hello")},
                       {"a link to nothing", machine.path("dangling.png")},
                       {"a folder", machine.path("folder.png")},
                       {"a device", "/dev/zero"},
                       {"no file", machine.path("missing.png")},
                   });
    // Whatever the reason, the member reads the same sentence; `what` names the failing case in
    // the test's output.
    for (const auto& [what, path] : refused) {
        EXPECT_THAT([&] { await(takeMemberPhoto(path, rule)); },
                    testing::ThrowsMessage<PhotoRefused>("6MB 이하 JPG, PNG 또는 WebP 사진을 선택해 주세요."))
            << what;
    }

    // Caught by hand, because the test reads fields of the exception. `ADD_FAILURE` covers the
    // case that nothing is thrown.
    try {
        // An empty file is refused too. The number in the words follows the rule, so 12 * 1024 *
        // 1024 reads as 12 MB.
        await(takeMemberPhoto(write("again.png", {}), {.largest = 12 * 1024 * 1024}));
        ADD_FAILURE() << "taken";
    } catch (const PhotoRefused& refusal) {
        EXPECT_EQ(refusal.words.english, "Choose a JPG, PNG or WebP photo up to 12 MB.");
        EXPECT_TRUE(isInputError(refusal));
    }
}

} // namespace
} // namespace sv::test
