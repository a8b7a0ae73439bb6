#include "probe/shown_items.h"
#include "support/journey/journey.h"

#include <QAccessible>
#include <QRegularExpression>

namespace sv::test {
namespace {

// An English member opens a film sample and a mood sheet: what they read and what a screen reader tells them
// is English, but for the texts that stay as written in every language: those of the overlay and of the video
// frame, and each page's own.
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
};

/// A page opened by its destination's name, the key that it shows once it has settled, and the Korean texts
/// that it shows as written.
struct NamedPage {
    const char* destination;
    const char* arguments;
    const char* key;
    QStringList kept;
};

class EnglishNamedPages : public EnglishPages, public testing::WithParamInterface<NamedPage> {};

TEST_P(EnglishNamedPages, ShowKoreanOnlyWhereTheyKeepIt) {
    const NamedPage& page = GetParam();
    ASSERT_TRUE(navigator().openNamed(page.destination, page.arguments));
    ASSERT_EVENTUALLY(
        probe::topmost(window(), [&](QQuickItem* item) { return probe::hasKey(item, page.key); }));
    settle(800);
    EXPECT_THAT(koreanShown(), testing::UnorderedElementsAreArray(page.kept));
}

INSTANTIATE_TEST_SUITE_P(
    , EnglishNamedPages,
    testing::Values(
        // A film sample that no clip can show: its failure and the button that opens it again.
        NamedPage{
            "film-studio-video",
            R"({"firstClip": "assets/clips/none.mp4", "fallbackClip": "assets/clips/none.mp4", "title": "SAMPLE"})",
            "film-studio-video-reopen",
            {"샘플 영상을 열지 못했습니다. 다시 재생해 주세요.", "다시 열기"}},
        NamedPage{"beauty-mood-reference",
                  "",
                  "view:Beauty.MoodReferenceSheet",
                  {"분위기 참고용 이미지입니다. 내 사진과 선택한 분위기로 나만의 룩을 만들어요."}}),
    [](const auto& row) {
        QString name = row.param.destination;
        return name.replace('-', '_').toStdString();
    });

} // namespace
} // namespace sv::test
