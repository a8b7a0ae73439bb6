/*
 * Opens the film pages as their routes would and checks what each shows and which destination it
 * leads to. The fixture registers the real models of three pages, while two destinations of other
 * modules are probes that keep the route they were built with. A test therefore opens a page, acts
 * on its model and reads the probe's list. Previews, players and navigation settle later than the
 * call that starts them, so their results are waited for before they are compared.
 */
#include "core/language/app_language.h"
#include "film/sets/film_studio_set_model.h"
#include "film/sets/film_studio_video_model.h"
#include "film/templates/film_template_page_model.h"
#include "routes/studio_routes.h"
#include "support/basics/sandbox_fixture.h"
#include "support/screens/screen_test.h"

namespace sv::test {
namespace {

/// Keeps the arguments with which a destination of another module was opened.
template <typename R>
struct Probe : ScreenModel {
    // The route is recorded on construction, so one entry stands for one opening of the
    // destination.
    Probe(ScreenContext context, R route) : ScreenModel(std::move(context)) {
        opened.append(std::move(route));
    }
    // Static, because the tests hold no pointer to the probe that the navigation builds. There is
    // one list for each route type, and it outlives a test, so the fixture has to empty it.
    static inline QList<R> opened;
};

const QString clip = "assets/clips/template-my-arrival.mp4";
// Names no clip, to force the fallback or the error.
const QString missing = "assets/clips/no-such-clip.mp4";

class FilmPages : public ScreenTest {
protected:
    // The routes are registered and the probes emptied before the account opens, so nothing left
    // by an earlier test is counted.
    FilmPages() {
        connectToSandbox(*services, sandbox);
        routes().page<FilmTemplateRoute, FilmTemplatePageModel>("Ui.UnavailableView");
        routes().page<FilmStudioSetRoute, FilmStudioSetModel>("Ui.UnavailableView");
        routes().page<FilmStudioVideoRoute, FilmStudioVideoModel>("Ui.UnavailableView");
        routes().page<CloudStudioRoute, Probe<CloudStudioRoute>>("Ui.UnavailableView");
        // Embedded, unlike the others: the template page holds this destination within itself as
        // its theater.
        routes().embedded<TemplateH3Route, Probe<TemplateH3Route>>("Ui.UnavailableView");
        Probe<CloudStudioRoute>::opened.clear();
        Probe<TemplateH3Route>::opened.clear();
        openAccount();
    }
    // Closing the session lets go of its players, but the decoders end later. Waiting for a count
    // of zero keeps them from running on into the next test.
    void TearDown() override {
        session->close();
        ASSERT_EVENTUALLY(VideoPlayer::openDecoders() == 0);
    }
    static const QList<CloudStudioRoute>& studios() { return Probe<CloudStudioRoute>::opened; }

    TestSandbox sandbox;
};

TEST_F(FilmPages, AMainTemplateWithoutARecommendationIsTheTheatersPage) {
    const auto page = open<FilmTemplatePageModel>(FilmTemplateRoute{.templateId = "metal-icon"});
    ASSERT_TRUE(page->theater());
    ASSERT_EQ(Probe<TemplateH3Route>::opened.size(), 1);
    EXPECT_EQ(Probe<TemplateH3Route>::opened[0].templateId, "metal-icon");
    EXPECT_EQ(Probe<TemplateH3Route>::opened[0].photo, "");
}

TEST_F(FilmPages, ARecommendedTemplateOpensTheStudioOnItsArchiveFilmOnceThePreviewPlays) {
    const auto page = open<FilmTemplatePageModel>(FilmTemplateRoute{
        .templateId = "my-arrival", .recommendationTemplateId = "my-arrival", .source = "/p.jpg"});
    EXPECT_EQ(page->selected().id, "template-my-arrival");
    EXPECT_EQ(page->selected().seconds, 8.018345);
    EXPECT_EQ(page->selected().templateStyle, "fresh-pop");
    EXPECT_EQ(page->title(), "MY ARRIVAL");
    // Choosing is shut right after opening and becomes possible once the preview is ready, so this
    // check must come before the wait.
    EXPECT_FALSE(page->canChoose());
    ASSERT_EVENTUALLY(page->canChoose());

    page->choose();
    ASSERT_EVENTUALLY(studios().size() == 1);
    const Json& plan = studios()[0].plan;
    EXPECT_EQ(textAt(plan, "creationMode"), "selected-reference-v1");
    EXPECT_EQ(textAt(plan, "recommendationTemplateId"), "my-arrival");
    // The film comes from a template, so the plan must name neither an earlier result nor a
    // project as its origin.
    EXPECT_FALSE(plan.contains("selectedResultId") || plan.contains("sourceProjectId"));
    EXPECT_EQ(studios()[0].source, "/p.jpg");
    EXPECT_EQ(studios()[0].survey, Json::object());
}

TEST_F(FilmPages, TheCallersOwnChoiceReplacesTheStudio) {
    // Declared before the page, as the callback writes to it by reference.
    int chosen = 0;
    const auto page = open<FilmTemplatePageModel>(FilmTemplateRoute{
        .templateId = "cover-star", .recommendationTemplateId = "cover-star", .onChoose = [&] { ++chosen; }});
    ASSERT_EVENTUALLY(page->canChoose());
    page->choose();
    ASSERT_EVENTUALLY(chosen == 1);
    EXPECT_TRUE(studios().isEmpty());
}

TEST_F(FilmPages, APreviewThatCannotPlayKeepsProductionShutAndSaysWhy) {
    // The external template's clip belongs to the clip pack, which this computer has not downloaded.
    const auto page = open<FilmTemplatePageModel>(FilmTemplateRoute{.templateId = "y2k-magazine"});
    ASSERT_EVENTUALLY(!page->previewError().isEmpty());
    EXPECT_FALSE(page->canChoose());
    // Called although choosing is shut: the model itself has to refuse, not just the button.
    page->choose();
    EXPECT_TRUE(studios().isEmpty());
}

TEST_F(FilmPages, CreateFilmOpensTheStudioOnceWithTheShotInView) {
    const auto set = open<FilmStudioSetModel>(FilmStudioSetRoute{.field = "dance", .coachId = "coach_x"});
    set->showShot(14);
    set->createFilm();
    // The second call arrives while the first is still opening the studio and must not open
    // another, so one route is recorded.
    set->createFilm();
    EXPECT_TRUE(set->isOpening());
    ASSERT_EQ(studios().size(), 1);
    EXPECT_EQ(studios()[0].task, "video");
    EXPECT_EQ(textAt(studios()[0].survey["scene"], "id"), "terrace-beauty-15");
    EXPECT_EQ(textAt(studios()[0].survey, "coachId"), "coach_x");
    // Compared as text, so the encoded form counts too, not just the values.
    EXPECT_EQ(encodeJson(studios()[0].plan),
              R"({"field":"dance","keywords":"GLIMRA","seconds":8,"filmTemplate":"magazine"})");

    // Coming back ends the opening state, and the shot in view is still 14, so the member can
    // create again from the same place.
    navigator().back();
    ASSERT_EVENTUALLY(!set->isOpening());
    EXPECT_EQ(set->selected(), 14);
    EXPECT_TRUE(set->canCreate());
}

TEST_F(FilmPages, WithoutAFieldTheSetIsAShowroom) {
    // A missing field and "vocal" are treated alike: shots can still be browsed, but createFilm
    // does nothing.
    for (const char* field : {"", "vocal"}) {
        const auto set = open<FilmStudioSetModel>(FilmStudioSetRoute{.field = field});
        EXPECT_FALSE(set->canCreate());
        set->createFilm();
        set->showShot(6);
        EXPECT_EQ(set->selectedName(), "BEFORE");
        navigator().back();
    }
    EXPECT_TRUE(studios().isEmpty());
}

TEST_F(FilmPages, TheSampleFallsBackOpensMutedAndPausesInTheBackground) {
    // The first clip cannot be opened, so the player must end up on the fallback, with no error
    // shown for the failed attempt.
    const auto page =
        open<FilmStudioVideoModel>(FilmStudioVideoRoute{.firstClip = missing, .fallbackClip = clip});
    ASSERT_EVENTUALLY(!page->isLoading());
    ASSERT_TRUE(page->hasPlayer());
    EXPECT_EQ(page->openClip(), clip);
    EXPECT_EQ(page->errorText(), "");

    VideoPlayer& player = *page->frame()->picture();
    page->frame()->openFullScreen();
    ASSERT_EVENTUALLY(page->frame()->isLent());
    player.play();
    ASSERT_EVENTUALLY(player.isPlaying());
    machine.platform.foreground->setWindowActive(false);
    ASSERT_EVENTUALLY(!player.isPlaying());
    // Returning to the front does not by itself resume what the background paused.
    machine.platform.foreground->setWindowActive(true);
    EXPECT_FALSE(player.isPlaying());
}

// The page's error texts read as written, in Korean, whatever the member's language.
TEST_F(FilmPages, ASampleThatCannotBeOpenedOffersToOpenItAgain) {
    // Awaited before the page opens, so that English is already in force when the Korean text is
    // read.
    await(services->get<AppLanguage>().choose("en"));
    const auto page =
        open<FilmStudioVideoModel>(FilmStudioVideoRoute{.firstClip = missing, .fallbackClip = missing});
    ASSERT_EVENTUALLY(!page->isLoading());
    EXPECT_FALSE(page->hasPlayer());
    EXPECT_EQ(page->errorText(), "샘플 영상을 열지 못했습니다. 다시 재생해 주세요.");
    // Reopening returns to the loading state at once. The clip is still missing, so the same error
    // has to come back rather than a stuck page.
    page->reopen();
    EXPECT_TRUE(page->isLoading());
    ASSERT_EVENTUALLY(!page->isLoading());
    EXPECT_EQ(page->errorText(), "샘플 영상을 열지 못했습니다. 다시 재생해 주세요.");
}

} // namespace
} // namespace sv::test
