#include "base/files.h"
#include "probe/shown_items.h"
#include "routes/beauty_routes.h"
#include "routes/film_routes.h"
#include "routes/studio_routes.h"
#include "sandbox/media/picture.h"
#include "support/basics/test_clips.h"
#include "support/journey/journey.h"

#include <QAccessible>
#include <QRegularExpression>

namespace sv::test {
namespace {

// An English member opens the pages of the film studio, the makeover, the remake and the makeup studio: what
// they read and what a screen reader tells them is English, but for the texts that stay as written in every
// language, those of the overlay and of the video frame.
class EnglishPages : public Journey {
protected:
    void SetUp() override {
        resize({1366, 768});
        signIn();
    }

    QStringList koreanShown() const {
        static const QRegularExpression hangul("[가-힣]");
        static const QStringList asWritten{"홈", "뒤로가기", "전체 화면 재생", "영상을 불러오지 못했습니다.",
                                           "다시 시도"};
        QStringList found;
        for (QQuickItem* item : shownItems()) {
            QStringList said{probe::textOf(item)};
            if (const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item))
                said << accessible->text(QAccessible::Name);
            for (const QString& text : said) {
                if (text.contains(hangul) && !asWritten.contains(text) && !found.contains(text))
                    found << text;
            }
        }
        return found;
    }

    QString portrait() {
        const QString photo = machine.path("portrait.png");
        writeFileAtomically(photo, QByteArray::fromStdString(sandbox::samplePicture()));
        return photo;
    }
};

TEST_F(EnglishPages, TheFilmScreenWithAFilmOnFile) {
    const std::string member = sandbox.seededMember().uid;
    sandbox.with([&](sandbox::World& world) {
        world
            .startJob({member,
                       "film",
                       sandbox::randomId(),
                       {{"task", "video"}, {"field", "dance"}, {"seconds", 8}}})
            .duration = 5min;
    });
    navigator().open(
        CloudStudioRoute{.source = portrait(), .plan = {{"field", "dance"}, {"keywords", "DEBUT"}}});
    ASSERT_EVENTUALLY(shows("film-screen") && showsText(tr("나만의 영상을 만들고 있습니다")));
    settle();
    EXPECT_THAT(koreanShown(), testing::IsEmpty());
}

TEST_F(EnglishPages, TheRemakeOfAnOwnClip) {
    const QString clip = writeColorClip(machine.path("take.mp4"), {"blue", "magenta"}, 3);
    navigator().open(VideoRemakeRoute{.source = clip, .field = "acting"});
    ASSERT_EVENTUALLY(shows("remake-original"));
    settle();
    EXPECT_THAT(koreanShown(), testing::IsEmpty());
}

TEST_F(EnglishPages, TheMakeoverBeforeItStarts) {
    navigator().open(IdentityMakeoverRoute{portrait()});
    ASSERT_EVENTUALLY(shows("makeover-start"));
    settle();
    EXPECT_THAT(koreanShown(), testing::IsEmpty());
}

/// A page opened by its destination's name, and the key that it shows.
struct NamedPage {
    const char* destination;
    const char* arguments;
    const char* key;
};

class EnglishNamedPages : public EnglishPages, public testing::WithParamInterface<NamedPage> {};

TEST_P(EnglishNamedPages, ShowNoKorean) {
    const NamedPage& page = GetParam();
    ASSERT_TRUE(navigator().openNamed(page.destination, page.arguments));
    ASSERT_EVENTUALLY(shows(page.key));
    settle(800);
    EXPECT_THAT(koreanShown(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    , EnglishNamedPages,
    testing::Values(NamedPage{"film-studio-landing", "", "film-studio-landing"},
                    NamedPage{"film-studio-set", "", "film-studio-set"},
                    NamedPage{"film-template",
                              R"({"templateId": "my-arrival", "recommendationTemplateId": "my-arrival"})",
                              "film-template-page"},
                    NamedPage{"film-studio-video",
                              R"({"firstClip": "assets/clips/template-my-arrival.mp4", )"
                              R"("fallbackClip": "assets/clips/template-my-arrival.mp4", "title": "SAMPLE"})",
                              "film-studio-video"},
                    NamedPage{"remake-sample", R"({"templateId": "my-arrival"})", "remake-sample"},
                    NamedPage{"idol-beauty-landing", "", "idol-beauty-landing"},
                    NamedPage{"beauty-studio", "", "beauty-studio"},
                    NamedPage{"beauty-makeup-film-guide", "", "beauty-makeup-film-guide"},
                    NamedPage{"beauty-result-gallery", "", "beauty-result-gallery"},
                    NamedPage{"makeup-film-result", "", "makeup-film-result"}),
    [](const auto& row) {
        QString name = row.param.destination;
        return name.replace('-', '_').toStdString();
    });

} // namespace
} // namespace sv::test
