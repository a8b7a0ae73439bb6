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

// An English member opens the film studio's, the makeover's and the remake's pages: what they read and what a
// screen reader tells them is English, but for the overlay's own two buttons, which stay as written.
class EnglishPages : public Journey {
protected:
    void SetUp() override {
        resize({1366, 768});
        signIn();
    }

    QStringList koreanShown() const {
        static const QRegularExpression hangul("[가-힣]");
        static const QStringList asWritten{"홈", "뒤로가기"};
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

} // namespace
} // namespace sv::test
