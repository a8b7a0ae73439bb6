/*
 * Checks which files the media library lists, in which order, and under which category and title.
 * The tests put small fake files into two root folders, load the library and compare its items as
 * lines of text. A file's size and its header carry what matters for the filters, so no real
 * pictures or films are needed.
 */
#include "base/files.h"
#include "desktop/library/pc_media_library.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

#include <QtEndian>
#include <gmock/gmock.h>

namespace sv::test {
namespace {

using testing::ElementsAre;

class MediaLibrary : public testing::Test {
protected:
    /// Each file has a size of its own unless `size` says otherwise.
    void put(const QString& name, QSize picture = {1920, 1080}, int size = 0) {
        // Automatic sizes start at 101, so they never meet the 50 and 60 given explicitly. An
        // explicit size has to be at least 24 to hold both numbers written below.
        QByteArray bytes = QByteArray("\x89PNG").leftJustified(size ? size : ++nextSize_, '\0');
        // A PNG keeps its width at byte 16 and its height at byte 20, both big-endian.
        qToBigEndian<quint32>(picture.width(), bytes.data() + 16);
        qToBigEndian<quint32>(picture.height(), bytes.data() + 20);
        createFolder(machine.path(name.section('/', 0, -2)));
        writeFileAtomically(machine.path(name), bytes);
    }
    static QStringList listed(const QList<PcMediaItem>& items) {
        QStringList lines;
        for (const PcMediaItem& item : items)
            lines.append(item.category + ": " + item.title);
        return lines;
    }

    TestMachine machine;
    std::shared_ptr<PcMediaLibrary> library =
        std::make_shared<PcMediaLibrary>(QStringList{machine.path("a"), machine.path("b")});

private:
    int nextSize_ = 100;
};

TEST_F(MediaLibrary, SortsNamesAndFiltersImages) {
    for (const char* name : {"gemini_stage_01.png", "My_Look (2).png", "2024.png", "b_Café_0a1b2c3d_2K.PNG",
                             "산책-3.png", "image_무대.png"})
        put(QString("a/media/image/") + name);
    // Ratios of 1.70 and 1.86 are still accepted; 1920 × 1200 gives 1.6 and 2000 × 1000 gives 2.0,
    // and both are left out.
    put("a/media/image/narrowest.png", {170, 100});
    put("a/media/image/widest.png", {186, 100});
    put("a/media/image/too narrow.png", {1920, 1200});
    put("a/media/image/too wide.png", {2000, 1000}, 60);
    put("a/media/image/twin 1.jpg", {1920, 1080}, 60);
    put("a/media/image/twin 2.png", {1920, 1080}, 60);
    put("a/media/image/twin 3.png", {1920, 1080}, 60);
    put("b/media/image/second choice.png");
    await(library->load());

    // Order follows the file names regardless of case. Copy numbers, hashes and resolutions are
    // cut from titles, and names without a usable title get a number within their category. Twin 3
    // repeats twin 2, and the second root is not consulted since the first has an image folder.
    EXPECT_THAT(listed(library->imagesOf("all")),
                ElementsAre("look: LOOK #001", "drama: b Café", "stage: STAGE #001", "stage: STAGE #002",
                            "look: My Look", "look: narrowest", "look: twin 2", "look: widest",
                            "daily: 산책"));
    EXPECT_EQ(library->imagesOf("stage").size(), 2);
    EXPECT_TRUE(library->imagesOf("Stage").isEmpty());
}

TEST_F(MediaLibrary, ListsPromotionalFilmsFirst) {
    for (const char* name :
         {"1700000000000video.mp4", "intro-left.mp4", "메이크.mp4", "카메라 워크.MP4", "notes.txt"})
        put(QString("b/media/video/") + name);
    // These four have the same bytes: the copy among the ordinary films is dropped, but both
    // promotional ones stay.
    for (const char* name : {"video/a.mp4", "video/copy.mp4", "ad/features.mp4", "ad/zz.mp4"})
        put(QString("b/media/") + name, {}, 50);
    put("a/media/video_thumb/a.jpg");
    await(library->load());

    // FILM 01 is a.mp4, and the name starting with digits becomes the first camera work, so 카메라 워크
    // is numbered 02.
    EXPECT_THAT(listed(library->videosOf("all")),
                ElementsAre("ad: 기능 9가지 한 번에", "ad: AD 02", "camera: CAMERA WORK 01", "film: FILM 01",
                            "angle: ANGLE 01", "makeup: MAKEUP 01", "camera: CAMERA WORK 02"));
    // The thumbnail is matched by base name and may come from another root than the film.
    EXPECT_EQ(library->videosOf("film").first().thumbnail, machine.path("a/media/video_thumb/a.jpg"));
    EXPECT_EQ(library->videosOf("angle").first().thumbnail, "");
}

} // namespace
} // namespace sv::test
