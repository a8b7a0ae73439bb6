/*
 * Runs the film pages end to end against the sandbox service: the template strip, the page of one
 * template, the way from the studio's landing to its create button, and the fit of the card
 * titles. Tests put media and content entries into the sandbox, let the app fetch them by leaving
 * and regaining the foreground, and press items by key. Results are read from shown items, from
 * the page model on top of the navigator, or from `requested`, which holds the routes asked for.
 * Content is published only while the app runs, as the helper for it compares revisions.
 */
#include "base/files.h"
#include "cloud/content/published_content.h"
#include "core/language/app_language.h"
#include "film/sets/film_studio_video_model.h"
#include "film/templates/film_template_page_model.h"
#include "routes/film_routes.h"
#include "routes/studio_routes.h"
#include "sandbox/world/content.h"
#include "support/basics/test_clips.h"
#include "support/journey/journey.h"

#include <QBuffer>
#include <QTest>

namespace sv::test {
namespace {

class Film : public Journey {
protected:
    // The cast throws `std::bad_any_cast` unless the last request holds exactly an `R`, and the
    // list must not be empty. Callers therefore wait for `lastRequest()` to equal the route's name
    // first.
    template <Route R>
    R last() const {
        return std::any_cast<R>(requested.last().second);
    }
    QString lastRequest() const { return requested.isEmpty() ? QString() : requested.last().first; }

    /// The strip "MAKE IT YOURS" on a page of its own.
    void showStrip() {
        navigator().open(FilmTemplateStripRoute{});
        item("film-template-strip");
        settle();
    }
    Json addMedia(const char* mime, const QByteArray& bytes) {
        return sandbox.with([&](sandbox::World& world) {
            return sandbox::addContentMedia(world, mime, bytes.toStdString());
        });
    }
    // Publishes while the window is inactive, because this helper counts on the return to the
    // foreground to make the app fetch the content. An `ASSERT` in here leaves only the helper, so
    // the calling test goes on after a failed wait.
    void publishAndReturn(const Json& changes) {
        const auto& content = service<PublishedContent>();
        // Without this wait, a first load that lifts the revision from a negative value could pass
        // for the arrival of `changes`.
        ASSERT_EVENTUALLY(content.revision() >= 0);
        const qint64 before = content.revision();
        machine.platform.foreground->setWindowActive(false);
        sandbox.with([&](sandbox::World& world) { sandbox::publishContent(world, changes); });
        machine.platform.foreground->setWindowActive(true);
        ASSERT_EVENTUALLY(content.revision() > before);
    }
    QList<QQuickItem*> keyed(const QString& key) const {
        QList<QQuickItem*> items;
        for (QQuickItem* item : shownItems())
            if (item->objectName() == key)
                items << item;
        return items;
    }
    /// No word of a gate title leaves its card or lies on another.
    void expectGateTitlesFit(const QString& context) {
        const auto titles = keyed("home-gate-title");
        ASSERT_EQ(titles.size(), 3) << context.toStdString();
        for (QQuickItem* title : titles) {
            QQuickItem* card = title;
            while (card && !card->objectName().startsWith("film-template-card-"))
                card = card->parentItem();
            ASSERT_TRUE(card);
            const QRectF bounds = card->mapRectToScene(card->boundingRect());
            QList<QRectF> words;
            // The implicit width is what the word needs, so a word squeezed into a narrower item
            // is still measured in full.
            for (QQuickItem* word : title->childItems()) {
                if (word->objectName() == "home-gate-word" && word->isVisible())
                    words << word->mapRectToScene(QRectF(0, 0, word->implicitWidth(), word->height()));
            }
            ASSERT_FALSE(words.isEmpty());
            const QRectF titleBox = title->mapRectToScene(title->boundingRect());
            for (int i = 0; i < words.size(); ++i) {
                // A word wider than the title's own box cannot fit on any line, so it is excused
                // from staying within the card; the overlap check below still applies to it.
                EXPECT_TRUE(bounds.contains(words[i]) || words[i].width() > titleBox.width())
                    << context.toStdString() << " " << card->objectName().toStdString();
                for (int j = i + 1; j < words.size(); ++j)
                    EXPECT_FALSE(words[i].intersects(words[j])) << context.toStdString();
            }
            EXPECT_LE(titleBox.bottom(), bounds.bottom()) << context.toStdString();
        }
    }
};

QByteArray png(QColor color) {
    QImage image(400, 500, QImage::Format_RGB32);
    image.fill(color);
    // The buffer needs no `open()`: `QImage::save` writes through `QImageWriter`, which opens a
    // closed device itself.
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data();
}

TEST_F(Film, TemplateCardsFollowThePublishedEntriesAndOpenTheTheater) {
    start();
    showStrip();
    QQuickItem* card = item("film-template-card-metal-icon");
    EXPECT_EQ(card->property("text").toString(), "STREET ICON");

    const Json poster = addMedia("image/png", png(Qt::magenta));
    publishAndReturn(
        {{"items", {{"template.metal-icon", {{"title", "CHROME QUEEN"}, {"thumbnail", poster}}}}}});
    // The card is looked up anew on each try, so the check holds even if the new entries rebuild
    // the strip and `card` no longer exists.
    ASSERT_EVENTUALLY(item("film-template-card-metal-icon")->property("text").toString() == "CHROME QUEEN");
    EXPECT_TRUE(showsText("CHROME") && showsText("QUEEN"));
    const QVariantMap shown = item("film-template-card-metal-icon")->property("card").toMap();
    EXPECT_TRUE(shown.value("poster").toString().startsWith("https://"));

    press("film-template-card-metal-icon");
    ASSERT_EVENTUALLY(lastRequest() == FilmTemplateRoute::name);
    EXPECT_EQ(last<FilmTemplateRoute>().templateId, "metal-icon");
    EXPECT_EQ(last<FilmTemplateRoute>().look->title, "CHROME QUEEN");
    // The theater's page stands in for a main template; until it has an owner, it is not available.
    auto* page = dynamic_cast<FilmTemplatePageModel*>(navigator().top());
    ASSERT_TRUE(page && page->theater());
    EXPECT_FALSE(shows("selected-reference-continue"));
}

TEST_F(Film, ATemplateWhosePreviewCannotPlayKeepsItsMakeButtonDisabled) {
    start();
    // A clip of the clip pack that this computer lacks, a published clip that is no film, and one that the
    // service no longer has.
    navigator().open(FilmTemplateRoute{.templateId = "y2k-magazine"});
    ASSERT_EVENTUALLY(shows("film-template-why"));
    EXPECT_EQ(item("film-template-why")->property("text").toString(),
              tr("선택한 영상을 재생하지 못했습니다. 원본을 확인할 때까지 제작을 시작하지 않습니다."));
    EXPECT_FALSE(item("selected-reference-continue")->isEnabled());
    // Each case starts from the root, so that the `film-template-why` awaited next cannot be the
    // one of the page before.
    navigator().popToRoot();

    const Json gone{{"kind", "video"}, {"url", "/v1/content/media/00000000-0000-4000-8000-0000000000ff"}};
    publishAndReturn({{"items",
                       {{"template.my-arrival", {{"video", gone}}},
                        {"template.cover-star", {{"video", addMedia("video/mp4", "not a film at all")}}}}}});
    navigator().open(FilmTemplateRoute{.templateId = "cover-star", .recommendationTemplateId = "cover-star"});
    ASSERT_EVENTUALLY(shows("film-template-why"));
    EXPECT_FALSE(item("selected-reference-continue")->isEnabled());
    navigator().popToRoot();
    navigator().open(FilmTemplateRoute{.templateId = "my-arrival", .recommendationTemplateId = "my-arrival"});
    ASSERT_EVENTUALLY(shows("film-template-why"));
    EXPECT_EQ(item("film-template-why")->property("text").toString(),
              tr("선택한 영상을 재생하지 못했습니다. 원본을 확인할 때까지 제작을 시작하지 않습니다."));
    EXPECT_FALSE(item("selected-reference-continue")->isEnabled());
    // The app must have asked the service for media; otherwise the disabled buttons could come
    // from a page that never tried to load a clip.
    EXPECT_FALSE(sandbox.requests("GET", "/v1/content/media/*").empty());
}

TEST_F(Film, FromTheLandingOnSetToTheFilmScreen) {
    start();
    const Json sample =
        addMedia("video/mp4", readFile(writeColorClip(machine.path("s.mp4"), {"red", "blue"}, 2)));
    publishAndReturn({{"items", {{"film.transition", {{"video", sample}, {"copy", ""}}}}}});
    navigator().open(FilmStudioLandingRoute{.field = "dance", .coachId = "coach_d02"});
    press("film-studio-enter");
    item("film-studio-set");
    EXPECT_TRUE(showsText("STUDIO PREVIEW · 01 / 15"));

    press("film-studio-select:7");
    ASSERT_EVENTUALLY(showsText("STUDIO PREVIEW · 07 / 15") && showsText("BEFORE"));
    // The second choice goes through the keyboard: focus as if by Tab, then Space, must select
    // just as a click does.
    item("film-studio-select:9")->forceActiveFocus(Qt::TabFocusReason);
    pressKey(Qt::Key_Space);
    ASSERT_EVENTUALLY(showsText("STUDIO PREVIEW · 09 / 15"));

    QQuickItem* slider = item("film-studio-guide-slider");
    // The drag runs from 12 pixels inside the right end to three quarters of the width further
    // left. If `reach` gives the centre of a slider 800 wide, that is from 788 to 188, or 0.235 of
    // the width, within the 0.25 ± 0.08 expected of the guide layer below.
    const QPoint right = reach(slider) + QPoint(int(slider->width() / 2) - 12, 0);
    const QPoint left = right - QPoint(int(slider->width() * 3 / 4), 0);
    QTest::mousePress(&window(), Qt::LeftButton, {}, right);
    // A first move of 20 pixels exceeds Qt's default drag distance of 10, so the drag is under way
    // before the long move.
    QTest::mouseMove(&window(), right - QPoint(20, 0));
    QTest::mouseMove(&window(), left);
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, left);
    QQuickItem* layer = item("film-studio-guide-layer");
    EXPECT_NEAR(layer->width() / layer->parentItem()->width(), 0.25, 0.08);

    press("film-studio-video-preview");
    item("film-studio-video");
    auto* page = dynamic_cast<FilmStudioVideoModel*>(navigator().top());
    ASSERT_TRUE(page);
    ASSERT_EVENTUALLY(page->player() != nullptr);
    EXPECT_TRUE(page->openClip().startsWith("https://"));
    VideoPlayer& player = *page->player();
    EXPECT_FALSE(player.isPlaying());
    page->frame()->openFullScreen();
    ASSERT_EVENTUALLY(page->frame()->isLent());
    player.play();
    ASSERT_EVENTUALLY(player.isPlaying());
    machine.platform.foreground->setWindowActive(false);
    ASSERT_EVENTUALLY(!player.isPlaying());
    machine.platform.foreground->setWindowActive(true);
    // Gives the player time to resume by mistake: losing the foreground pauses the film, and
    // regaining it must not start it again.
    settle();
    EXPECT_FALSE(player.isPlaying());
    // The full screen was opened from the video page, so it takes two steps back to reach the set
    // and its create button.
    navigator().back();
    navigator().back();

    press("film-studio-create");
    ASSERT_EVENTUALLY(lastRequest() == CloudStudioRoute::name);
    const auto studio = last<CloudStudioRoute>();
    EXPECT_EQ(studio.task, "video");
    // The plan is compared as encoded text, so an additional field or another order of keys fails
    // as well.
    EXPECT_EQ(encodeJson(studio.plan),
              R"({"field":"dance","keywords":"GLIMRA","seconds":8,"filmTemplate":"magazine"})");
    // The scene ends in 9, the guide chosen last by keyboard, not 7, the one clicked before it.
    EXPECT_EQ(textAt(studio.survey["scene"], "id"), "terrace-beauty-9");
    EXPECT_EQ(textAt(studio.survey["scene"], "title"), "ON SET");
    EXPECT_EQ(textAt(studio.survey, "coachId"), "coach_d02");
    EXPECT_TRUE(sandbox.requests("POST").empty());
}

TEST_F(Film, GateTitlesFitInEveryLanguageAndSize) {
    for (const char* size : {"1366x768", "1920x1080"}) {
        // The size is set before each start, and `quit()` below ends the app so that the next size
        // gets a fresh one.
        resize({QString(size).section('x', 0, 0).toInt(), QString(size).section('x', 1).toInt()});
        start();
        showStrip();
        for (const char* language : {"ko", "en", "es", "pt", "hi", "fr"}) {
            await(service<AppLanguage>().choose(language));
            settle(100);
            expectGateTitlesFit(QString(size) + " " + language);
        }
        quit();
    }
}

TEST_F(Film, GateTitlesFollowTheSystemsTextScale) {
    // The scale has to be in the environment before the app starts. It is removed again once the
    // strip shows, so that later tests in this process do not inherit it.
    qputenv("GDK_DPI_SCALE", "1.6");
    resize({1366, 768});
    start();
    showStrip();
    qunsetenv("GDK_DPI_SCALE");
    EXPECT_NEAR(item("film-template-card-cover-star")->width(), 256, 0.5);
    // 19 × 1.6, to a quarter of a pixel.
    const QQuickItem* word = item("home-gate-word");
    // The drawn size is the font's pixel size times `drawScale`. Rounding to quarters is off by at
    // most 0.125, hence the tolerance: 30.4 may come out as 30.5, which is 0.1 away.
    EXPECT_NEAR(word->property("font").value<QFont>().pixelSize() * word->property("drawScale").toDouble(),
                30.4, 0.125);
    for (const char* language : {"ko", "hi"}) {
        await(service<AppLanguage>().choose(language));
        settle(100);
        expectGateTitlesFit(QString("1.6 ") + language);
    }
}

} // namespace
} // namespace sv::test
