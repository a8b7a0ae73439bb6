// Every page that takes a member's photo refuses what is no whole photo, says so as Photo Select does,
// and keeps or sends nothing of it.
#include "base/files.h"
#include "cloud/api/beauty_api.h"
#include "core/language/tr.h"
#include "routes/camera_routes.h"
#include "routes/coach_routes.h"
#include "routes/film_routes.h"
#include "routes/studio_routes.h"
#include "sandbox/media/picture.h"
#include "support/basics/bad_photos.h"
#include "support/journey/journey.h"
#include "support/journey/main_road.h"
#include "ui/photos/photo_intake.h"

#include <QDir>
#include <QFile>

namespace sv::test {
namespace {

struct PhotoPage {
    const char* name;
    /// Opens the page, ready for its photo button.
    std::function<void(Journey&)> open;
    /// The key of its photo button.
    const char* button;
    /// What the page may say for each refused file.
    std::vector<KoEnText> refusals;
};

const std::vector<PhotoPage> pages = {
    {"Photo Select",
     [](Journey& app) { MainRoad(app).openPhotoSelect(); },
     "selection-upload-photo",
     {photoRefusalWords(6 * 1024 * 1024)}},
    {"the theater",
     [](Journey& app) {
         std::ignore = app.navigator().open(TemplateH3Route{});
         app.item("template-upload");
     },
     "template-upload",
     {{"6MB 이하 JPG·PNG·WebP 사진을 선택해 주세요.", "6MB 이하 JPG·PNG·WebP 사진을 선택해 주세요."}}},
    {"the drama set",
     [](Journey& app) {
         std::ignore = app.navigator().open(DramaSetRoute{"kdrama-rain"});
         app.item("drama-pick");
     },
     "drama-pick",
     {photoRefusalWords(BeautyApi::largestPhoto)}},
    {"the coach check-in",
     [](Journey& app) {
         std::ignore = app.navigator().open(
             CoachCheckInRoute{.field = "dance", .coachId = "coach_d01", .coachName = "SORA"});
         app.item("intake-photo");
     },
     "intake-photo",
     {{"6MB 이하 사진을 선택해 주세요.", "Choose a photo up to 6 MB."},
      {"JPG, PNG 또는 WebP 사진을 선택해 주세요.", "Choose a JPG, PNG or WebP photo."}}},
    {"the quick studio",
     [](Journey& app) {
         std::ignore = app.navigator().open(QuickStudioRoute{.field = "dance", .entryId = "photo-intake"});
         ASSERT_TRUE(waitUntil([&] {
             const QQuickItem* bar = app.find("beauty-primary-action");
             return bar && bar->isEnabled() && bar->property("label").toString() == "내 사진 선택";
         }));
     },
     "beauty-primary-action",
     {photoRefusalWords(BeautyApi::largestPhoto)}},
};

struct PhotoIntakeJourney : Journey {
    PhotoIntakeJourney() { signIn(); }

    QString write(const QString& name, const QByteArray& bytes) {
        writeFileAtomically(machine.path(name), bytes);
        return machine.path(name);
    }

    /// What lies in the account's folder, but for the store's own record.
    QStringList kept() const {
        QStringList files = QDir(store().folder()).entryList(QDir::Files);
        files.removeIf([](const QString& name) { return name.startsWith("state"); });
        return files;
    }

    /// The keys of the shown controls that can be pressed now.
    QStringList enabledControls() const {
        QStringList keys;
        for (const QQuickItem* item : shownItems())
            if (!item->objectName().isEmpty() && item->isEnabled() && item->activeFocusOnTab())
                keys << item->objectName();
        return keys;
    }

    bool saysOneOf(const std::vector<KoEnText>& refusals) const {
        return std::ranges::any_of(refusals, [this](const KoEnText& words) {
            return showsText(words.korean) || showsText(words.english);
        });
    }
};

TEST_F(PhotoIntakeJourney, EveryPageRefusesWhatIsNoWholePhotoAndKeepsNothingOfIt) {
    const std::vector<BadPhoto> files = writeBadPhotos(machine.root.path());

    for (const PhotoPage& page : pages) {
        for (const auto& [what, file] : files) {
            // Each file on a page of its own, so that no earlier refusal speaks for it.
            page.open(*this);
            const QStringList before = kept();
            const std::size_t uploads = sandbox.requests("POST", MainRoad::uploadPath).size();
            machine.dialogs->filesToChoose.append({file});
            press(page.button);
            EXPECT_TRUE(waitUntil([&] { return saysOneOf(page.refusals); })) << page.name << ": " << what;
            EXPECT_EQ(kept(), before) << page.name << ": " << what;
            EXPECT_EQ(sandbox.requests("POST", MainRoad::uploadPath).size(), uploads)
                << page.name << ": " << what;
            navigator().popToRoot();
            ASSERT_TRUE(waitUntil([this] { return navigator().names().size() == 1; })) << page.name;
        }
    }
}

/// The `busy` of the screen that shows `control`: of the nearest view around it whose model has one.
std::optional<bool> busyAround(const QQuickItem* control) {
    for (const QQuickItem* item = control; item; item = item->parentItem()) {
        const auto* model = item->property("model").value<QObject*>();
        if (model && model->property("busy").isValid())
            return model->property("busy").toBool();
    }
    return std::nullopt;
}

// While the file dialog is open the page only waits for the member: it shows no work, and says that it
// works once the member has chosen.
TEST_F(PhotoIntakeJourney, NoPageShowsItselfBusyWhileItsFileDialogWaitsForTheMember) {
    std::vector<PhotoPage> waiting = pages;
    waiting.push_back({"the photo source",
                       [](Journey& app) {
                           std::ignore = app.navigator().open(PhotoSourceRoute{});
                           app.item("photo-source-pick");
                       },
                       "photo-source-pick",
                       {}});

    for (const PhotoPage& page : waiting) {
        page.open(*this);
        const QStringList before = enabledControls();
        std::optional<bool> busy;
        QStringList disabled;
        QStringList said;
        machine.dialogs->whileChoosing = [&] {
            busy = busyAround(item(page.button));
            const QStringList now = enabledControls();
            for (const QString& key : before)
                if (!now.contains(key))
                    disabled << key;
            for (const char* working : {"Working…", "처리 중…", "Working on it. Please wait.",
                                        "요청을 처리하고 있어요. 잠시 기다려 주세요."})
                if (showsText(working))
                    said << working;
        };
        press(page.button);
        ASSERT_TRUE(waitUntil([&] { return busy.has_value(); })) << page.name;
        EXPECT_FALSE(*busy) << page.name;
        EXPECT_THAT(disabled, testing::IsEmpty()) << page.name;
        EXPECT_THAT(said, testing::IsEmpty()) << page.name;
        machine.dialogs->whileChoosing = nullptr;
        navigator().popToRoot();
        ASSERT_TRUE(waitUntil([this] { return navigator().names().size() == 1; })) << page.name;
    }
}

// A photo that the quick studio was handed is refused by the upload before anything is sent: the page says
// what is wrong with it, not that the connection broke.
TEST_F(PhotoIntakeJourney, TheQuickStudioSaysWhyItRefusesAPhotoOneByteOverItsLimit) {
    QByteArray photo = QByteArray::fromStdString(sandbox::samplePicture({120, 160}, "jpeg"));
    photo += QByteArray(BeautyApi::largestPhoto + 1 - photo.size(), '\0');
    std::ignore = navigator().open(
        QuickStudioRoute{.field = "dance", .photo = write("large.jpg", photo), .entryId = "over-limit"});
    const auto offers = [this](const char* label) {
        const QQuickItem* bar = find("beauty-primary-action");
        return bar && bar->isEnabled() && bar->property("label").toString() == label;
    };
    ASSERT_TRUE(waitUntil([&] { return offers("이 분위기로 시작하기"); }));
    press("beauty-primary-action");
    for (const char* consent : {"quick-guidance", "quick-rights", "quick-data"})
        press(consent);
    ASSERT_TRUE(waitUntil([&] { return offers("나의 첫 이미지 만들기"); }));
    press("beauty-primary-action");

    EXPECT_TRUE(waitUntil([this] { return showsText(tr("12MB 이하 사진을 선택해 주세요.")); }));
    EXPECT_FALSE(showsText(tr("연결을 마치지 못했어요. 아래에서 다시 연결해 주세요.")));
    EXPECT_TRUE(sandbox.requests("POST", MainRoad::uploadPath).empty());
    EXPECT_TRUE(sandbox.requests("POST", "/v1/beauty/projects").empty());
}

} // namespace
} // namespace sv::test
