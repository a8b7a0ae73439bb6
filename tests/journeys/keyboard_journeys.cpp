/*
 * Drives the desktop app to one screen after another and checks that each can be worked by
 * keyboard and heard through a screen reader. A table pairs a name with a recipe that brings a
 * started app to a screen, and the two parameterized tests run on each row. One walks the focus
 * with Tab and compares screenshots with and without it; the other compares what the accessibility
 * interface tells with the items' own properties and drawn places. Both filter shownItems() once
 * the recipe has run and the window has settled, but by different rules, since Tab passes over
 * disabled controls that a reader still announces. A last test, outside the table, opens three
 * surfaces with Enter and closes them with Escape.
 */
#include "app/my/my_routes.h"
#include "core/catalog.h"
#include "desktop/shell/pc_shell_state.h"
#include "routes/account_routes.h"
#include "routes/beauty_routes.h"
#include "routes/camera_routes.h"
#include "routes/coach_routes.h"
#include "routes/common_routes.h"
#include "routes/creation_routes.h"
#include "routes/desktop_routes.h"
#include "routes/film_routes.h"
#include "routes/idol_routes.h"
#include "routes/lookbook_routes.h"
#include "routes/practice_routes.h"
#include "routes/saving_routes.h"
#include "routes/studio_routes.h"
#include "routes/video_routes.h"
#include "sandbox/world/projects.h"
#include "support/basics/test_clips.h"
#include "support/journey/debut_road.h"
#include "support/journey/journey.h"
#include "support/journey/main_road.h"
#include "support/journey/makeup_film_road.h"

#include <QAccessible>
#include <QPointer>
#include <QTest>

#include <cmath>

namespace sv::test {
namespace {

// One row of the table. The tests hand themselves to `show` as the running app, after start(), so
// a recipe can press, type and sign in just as a test body does.
struct Screen {
    // Ends up as the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores, which is what GoogleTest accepts.
    const char* name;
    // Has to leave the app on the screen to be judged. A failed ASSERT inside a recipe returns
    // from the recipe alone: the failure is recorded, and the test that called it goes on.
    std::function<void(RunningApp&)> show;
};

// Makes a recipe out of a view number. The number is captured by value because the recipe is kept
// in the table long after this call has returned.
auto view(int number) {
    return [number](RunningApp& app) { app.service<PcShellState>().go(number); };
}

// A recipe for a route that can be opened with its default values and without a member. Routes
// that need data get a lambda of their own in the table.
template <Route R>
void asGuest(RunningApp& app) {
    app.navigator().open(R{});
}

template <Route R>
void asMember(RunningApp& app) {
    // Signing in comes before the page is opened, so the page is built with the member already
    // there.
    app.signIn();
    app.navigator().open(R{});
}

/// The sign-in page filled in: a reader is told the address as typed and the password only as protected.
void loginFilledIn(RunningApp& app) {
    // The form is filled but not sent, so the page stays. The screen reader test then expects the
    // address back as the field's value, and an empty value with the protected flag for the
    // password.
    app.navigator().open(LoginRoute{});
    app.type("login-email", "member@example.com");
    app.type("login-password", "not-to-be-told");
}

/// Photo Select as the My column opens it, with two styles picked.
void pickStyles(RunningApp& app) {
    app.signIn();
    app.navigator().open(StyleEntryRoute{});
    // The result is dropped: the lookup stands here so that the page is there before the styles
    // are picked.
    app.item("style-page-line");
    MainRoad(app).pick(2);
}

// Each row yields one run of both parameterized tests, so a new screen needs only a new row. Every
// test gets a fixture of its own, so a recipe cannot build on an earlier row and does its own
// signing in and preparing.
const Screen screens[] = {
    {"Home", view(PcView::Home)},
    {"Studio", view(PcView::Studio)},
    {"Makeup", view(PcView::Makeup)},
    {"Lookbook", view(PcView::Lookbook)},
    {"PhotoToFilm", view(PcView::PhotoToFilm)},
    {"Library", view(PcView::VideoLibrary)},
    {"ImageLibrary", view(PcView::ImageLibrary)},
    {"Guidebook", view(PcView::Guidebook)},
    {"MyWorks",
     [](RunningApp& app) {
         app.signIn();
         app.press("pc-tab-4");
     }},
    {"Theater", view(PcView::Theater)},
    {"StudioOne", view(PcView::StudioOne)},
    {"StudioTwo", view(PcView::StudioTwo)},
    {"Drama", view(PcView::Drama)},
    {"Film", view(PcView::IdolFilm)},
    {"IdolMakeup", view(PcView::IdolMakeup)},
    {"OpenStudio", view(PcView::OpenStudio)},
    {"ClipDownload", [](RunningApp& app) { app.navigator().open(openStagePtzConsole()); }},
    {"Console",
     [](RunningApp& app) {
         app.navigator().open(openStagePtzConsole());
         app.press("glam-video-get");
         // The play button has to be enabled before the recipe ends. The Tab test lists its
         // expected controls once, leaving out disabled ones, so a button that opens later would
         // not be asked for.
         ASSERT_EVENTUALLY(app.item("ptz-play")->isEnabled());
     }},
    {"GuideSheet", [](RunningApp& app) { app.press("glam-guide-call"); }},
    {"Login", loginFilledIn},
    {"Settings", asGuest<SettingsRoute>},
    {"Languages", asGuest<LanguagePacksRoute>},
    {"Support", asGuest<SupportRoute>},
    {"Inquiries", asMember<SupportRecordsRoute>},
    {"Documents", asMember<DocumentsRoute>},
    {"TemporaryResults", asMember<TemporaryResultsRoute>},
    {"Gallery", asMember<BeautyResultGalleryRoute>},
    {"SavedPicture",
     [](RunningApp& app) {
         app.signIn();
         const std::string member = app.sandbox.seededMember().uid;
         // The project is put into the sandbox before the gallery opens, so the gallery finds it
         // when it loads. The key joins three ids with colons: project p, operation o and asset a
         // give "p:o:a", and the picture's button is then "gallery-cloud-p:o:a".
         const QString key = app.sandbox.with([&](sandbox::World& world) {
             const auto made = addQuickProject(world, member, "candidate");
             return QString::fromStdString(made.id + ":" + made.operationId + ":" + made.assetId);
         });
         app.navigator().open(BeautyResultGalleryRoute{});
         app.press("gallery-cloud-" + key);
         app.item("beauty-compare-canvas");
     }},
    {"PhotoSelect", [](RunningApp& app) { MainRoad(app).prepare(); }},
    {"StyleEntry", pickStyles},
    {"LanguageMenu",
     [](RunningApp& app) {
         app.navigator().open(StyleEntryRoute{});
         app.press("language-selector");
         app.item("language-packs");
     }},
    {"StyleReview",
     [](RunningApp& app) {
         // Goes on from the StyleEntry screen: the main action is pressed with the two styles
         // already picked, and the make button shows that the next step has come.
         pickStyles(app);
         app.press("selection-main-action");
         app.item("style-make-image");
     }},
    {"Result",
     [](RunningApp& app) {
         app.signIn();
         MainRoad road(app);
         road.prepare();
         // Creation follows preparation, and the recipe ends only when the outcome is in, so the
         // result is judged and not the waiting.
         road.create();
         ASSERT_TRUE(road.awaitOutcome());
     }},
    {"CreationFlow",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(CreationFlowRoute{.entryCoach = "coach_d01"});
     }},
    {"FirstImagePreview", asGuest<FirstImagePreviewRoute>},
    {"MakeupDiary",
     [](RunningApp& app) {
         app.signIn();
         MakeupFilmRoad(app).prepare();
     }},
    {"MakeupDiaryPreview",
     [](RunningApp& app) {
         app.signIn();
         MakeupFilmRoad(app).prepare();
         app.press("diary-expand");
     }},
    {"MakeupDiaryCamera",
     [](RunningApp& app) {
         app.signIn();
         MakeupFilmRoad(app).prepare();
         app.press("film-camera-button");
     }},
    {"MakeupFilmResult",
     [](RunningApp& app) {
         app.signIn();
         MakeupFilmRoad road(app);
         road.prepare();
         // The quote is what opens the create button, so create() is called only when the quote
         // came through.
         if (road.quote())
             road.create();
         road.awaitFilm();
         app.press("film-view");
     }},
    {"Coaching", view(PcView::Casting)},
    {"FilmLanding",
     [](RunningApp& app) {
         app.navigator().open(FilmStudioLandingRoute{.field = "dance", .coachId = "coach_d02"});
     }},
    {"FilmSet",
     [](RunningApp& app) {
         app.navigator().open(FilmStudioSetRoute{.field = "acting", .coachId = "coach_a01"});
     }},
    {"FilmTemplate",
     [](RunningApp& app) {
         app.navigator().open(
             FilmTemplateRoute{.templateId = "my-arrival", .recommendationTemplateId = "my-arrival"});
         // Waits for the continue button to open, as it would otherwise be left out of the
         // controls that Tab must reach.
         ASSERT_EVENTUALLY(app.item("selected-reference-continue")->isEnabled());
     }},
    {"FilmSample",
     [](RunningApp& app) {
         const QString clip = "assets/clips/template-my-arrival.mp4";
         app.navigator().open(
             FilmStudioVideoRoute{.firstClip = clip, .fallbackClip = clip, .title = "SAMPLE"});
         app.item("corvel-video-open");
     }},
    {"PublicStudio", asMember<PublicStudioRoute>},
    {"TemplateFilms", asMember<TemplateH3Route>},
    {"ClipEditor", asMember<VideoEditRoute>},
    {"VideoRemake",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(VideoRemakeRoute{.field = "acting"});
     }},
    {"RemakeSample", [](RunningApp& app) { app.navigator().open(RemakeSampleRoute{"my-arrival"}); }},
    {"Makeover",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(IdentityMakeoverRoute{MainRoad(app).portrait()});
     }},
    {"QuickStudio",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(
             QuickStudioRoute{.field = "dance", .photo = MainRoad(app).portrait(), .entryId = "keys"});
         app.press("beauty-primary-action");
         app.item("quick-guidance");
     }},
    {"PhotoMontage", asMember<PhotoStudioRoute>},
    {"QuickResultFilm", asMember<QuickResultFilmRoute>},
    {"SceneComposition",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(SceneCompositionRoute{.sceneSource = "assets/images/idol-archive-30.png",
                                                    .photo = MainRoad(app).portrait()});
         app.item("scene-create");
     }},
    {"CoachCheckIn",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(
             CoachCheckInRoute{.field = "dance", .coachId = "coach_d01", .coachName = "SORA"});
     }},
    {"CoachChat",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(CoachEngineRoute{.coachId = "coach_d01"});
         app.item("coach-begin");
     }},
    {"Debut",
     [](RunningApp& app) {
         app.signIn();
         DebutRoad road(app);
         road.select();
         road.open();
     }},
    {"CoachingFlow",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(CoachingFlowRoute{.session = {{"id", "s1"},
                                                            {"field", "dance"},
                                                            {"coachId", "coach_d01"},
                                                            {"coachName", "SORA"},
                                                            {"scene", {{"title", "첫 무대"}}}}});
     }},
    {"SceneReview",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(SceneReviewRoute{.session = {{"id", "s1"}, {"field", "dance"}},
                                               .take = {{"id", "1"}, {"file", "take-1.mp4"}}});
     }},
    {"BeautyLanding",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(IdolBeautyLandingRoute{.field = "dance", .coachId = "d1"},
                              {.theme = "r62Beauty"});
     }},
    {"BeautyWelcome",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(
             BeautyWelcomeRoute{.entry = {.selectedAsset = "assets/images/idol-archive-07.png",
                                          .field = "dance",
                                          .coachId = "d1"}},
             {.theme = "r62Beauty"});
     }},
    {"MakeupDetail",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(BeautyDetailStudioRoute{.field = "dance", .coachId = "d1"},
                              {.theme = "r62Beauty"});
     }},
    {"FilmStudio",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(CloudStudioRoute{.plan = {{"field", "dance"}}});
         // Two conditions in one: the film screen has come and the connecting display has gone.
         // Judging sooner would list controls of a page that is about to change.
         ASSERT_EVENTUALLY(app.shows("film-screen") && !app.shows("film-connect"));
     }},
    {"StudioTasks",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(CloudStudioRoute{.task = "analyze", .plan = {{"field", "dance"}}});
         ASSERT_EVENTUALLY(app.shows("studio-send"));
     }},
    {"CoachPage",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(CoachRoute{.field = "dance"});
         app.item("coach-row-coach_d01");
     }},
    {"CoachProfile",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(CoachRoute{.field = "dance"});
         app.press("coach-row-coach_d01");
         app.item("coach-moves");
     }},
    {"ScenePage",
     [](RunningApp& app) {
         // The film and its index have to name the same entry of the catalog, here the first one.
         const Json films = listAt(app.service<Catalog>().data(), "shortFilms");
         app.navigator().open(SceneRoute{.film = films.at(0), .index = 0});
     }},
    {"DanceLesson",
     [](RunningApp& app) {
         // Takes the same way as CoachProfile, but without a member and one press further, into
         // what "coach-moves" opens.
         app.navigator().open(CoachRoute{.field = "dance"});
         app.press("coach-row-coach_d01");
         app.press("coach-moves");
     }},
    {"Shoot",
     [](RunningApp& app) {
         app.navigator().open(ShootRoute{});
         app.press("shoot-camera-look-header");
     }},
    {"ScenePicker",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(
             SurveyRoute{.session = {{"id", "s1"}, {"field", "dance"}, {"coachName", "SORA"}}});
         app.press("interest-idol-0");
         app.item("interest-idol-0-selected");
     }},
    {"ScenePickerScenes",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(ScenePickerRoute{
             .session = {
                 {"id", "s1"},
                 {"field", "acting"},
                 {"interestProfile",
                  {{"version", "interest-checkin-20261014-v1"},
                   {"source", "self_report"},
                   {"choices", {{"idol", "stage"}, {"variety", "talk"}, {"appearance", "beauty"}}}}}}});
         app.press("scene-picker-chosen-header");
         app.press("scene-picker-settings-header");
     }},
    {"Music", asMember<MusicRoute>},
    {"MusicTrack",
     [](RunningApp& app) {
         app.signIn();
         // The file chooser's answer is queued before the button that asks for it is pressed. The
         // sound file is written on the spot, so the recipe needs no asset.
         app.machine.dialogs->filesToChoose << QStringList{writeSoundClip(app.machine.path("song.m4a"), 2)};
         app.navigator().open(MusicRoute{});
         app.press("music-pick");
         // shows() is asked first, so the button is looked up only once it is there.
         ASSERT_EVENTUALLY(app.shows("music-play") && app.item("music-play")->isEnabled());
     }},
    {"IdolHub", view(PcView::Idol)},
    {"IdolConcept",
     [](RunningApp& app) {
         app.signIn();
         // The two picked styles are stored, and the write awaited, before the page that reads
         // them opens. The ids name the buttons: the style with id "a" is the one pressed as
         // "concept-a" below.
         await(app.store().set(
             "stylePreferencesV1",
             {{"selected",
               Json::array({{{"id", "a"}, {"imageRef", "assets/images/idol-archive-03.png"}},
                            {{"id", "b"}, {"imageRef", "assets/images/idol-archive-14.png"}}})}}));
         app.navigator().open(IdolConceptRoute{});
         app.press("concept-a");
     }},
    {"ConceptMakeup", asMember<IdolMakeupRoute>},
    {"MediaArchive",
     [](RunningApp& app) {
         app.navigator().open(
             MediaArchiveRoute{.templateStrip = true, .onChooseField = [](const QString&) {}});
         app.item("lookbook-gallery");
     }},
    {"DramaSet",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(DramaSetRoute{"kdrama-rain"});
         app.item("drama-shoot");
     }},
    {"DramaStudioSet",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(DramaSetRoute{"studio-hall-a"});
         app.item("drama-pc-sample-ptz");
     }},
    {"DramaFilm",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(DramaSetRoute{"kdrama-rain"});
         // Assigning replaces whatever answers were queued, leaving a single answer that holds a
         // single file.
         app.machine.dialogs->filesToChoose = {{MainRoad(app).portrait()}};
         app.press("drama-pick");
         // The button's own `ready` property tells that the picked photo has been taken in;
         // consent and shooting wait for that.
         ASSERT_EVENTUALLY(app.item("drama-pick")->property("ready").toBool());
         app.press("drama-consent");
         app.press("drama-shoot");
         // Time is moved on until the film button opens, which it does only after the shot.
         // Without this wait the next press would meet a disabled button.
         ASSERT_TRUE(app.advanceUntil([&] { return app.item("drama-film")->isEnabled(); }));
         app.press("drama-film");
         app.item("camera-video-shoot");
     }},
    {"TheaterFilm",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(TemplateH3Route{});
         app.press("template-photo-1");
         app.press("template-consent");
         app.item("template-generate");
     }},
    {"CheckInQuestions",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(
             CoachCheckInRoute{.field = "dance", .coachId = "coach_d01", .coachName = "SORA"});
         // The photo is queued before "intake-photo" asks for it. Then the form is filled from top
         // to bottom, and continuing comes last because the questions appear only after photo,
         // goal and consent are given.
         app.machine.dialogs->filesToChoose << QStringList{MainRoad(app).portrait()};
         app.press("intake-photo");
         app.item("intake-photo-view");
         app.type("intake-goal", "카메라 앞에서 자연스럽게 자기소개하기");
         app.press("intake-consent");
         app.press("intake-continue");
         app.item("intake-r1q1-calm");
     }},
    {"FilmTemplates", asMember<FilmTemplatesRoute>},
    {"TheaterStudio", asMember<PcTheaterStudioRoute>},
    {"MembersOnly", asGuest<PcMembersOnlyRoute>},
    {"BeautyStudio", asMember<BeautyStudioRoute>},
    {"MakeupFilmGuide", asMember<BeautyMakeupFilmGuideRoute>},
    {"PhotoSource", asMember<PhotoSourceRoute>},
    {"Enrollment", asMember<MemberEnrollmentRoute>},
    {"PointHistory", asMember<PointHistoryRoute>},
    {"MakeupHistory", asMember<MakeupHistoryRoute>},
    {"MakeupPrivacy", asMember<MakeupPrivacyRoute>},
    {"IdolFilm", asMember<IdolFilmRoute>},
    {"CoachChoice", asMember<CoachChoiceRoute>},
    {"FirstImageResult", asMember<FirstImageResultRoute>},
    {"SelectedResult", asMember<SelectedImageResultRoute>},
    {"LookDetail", asGuest<LookbookDetailRoute>},
    {"VideoPlaylist", asGuest<VideoPlaylistRoute>},
    {"TemplateFilmResult", asMember<TemplateFilmResultRoute>},
    {"MyWorksSection", asMember<MyWorksSectionRoute>},
    {"MySavedSection", asMember<MySavedSectionRoute>},
    {"MySettingsSection", asMember<MySettingsSectionRoute>},
    {"SofaStudio", asMember<DramaSofaStudioRoute>},
    {"DramaFilmPage", asMember<DramaFilmRoute>},
    {"VideoPage",
     [](RunningApp& app) {
         app.signIn();
         app.navigator().open(
             VideoPageRoute{.asset = "assets/clips/template-my-arrival.mp4", .title = "SAMPLE"});
     }},
};

// Gives an empty string both for an item without an accessibility interface and for one without a
// name, so a single isEmpty() check covers both.
QString accessibleName(QQuickItem* item) {
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Names an item in failure messages by its class, object name and accessible name, so that one of
// several nameless buttons can still be told apart. The item must not be null.
std::string describe(QQuickItem* item) {
    return QStringList{item->metaObject()->className(), item->objectName(), accessibleName(item)}
        .join(' ')
        .toStdString();
}

/// On a page of a pager that lies wholly outside the pager's view, which Tab passes over.
bool onHiddenPage(const QQuickItem& control) {
    // Bounds are taken in scene coordinates, so the scroll offset and the transforms of all
    // parents are already counted in.
    const auto bounds = [](const QQuickItem& of) { return of.mapRectToScene({QPointF(), of.size()}); };
    // Climbs from the control and treats each ancestor in turn as a possible page. A page is a
    // child of the list's content item, which is a child of the list, hence the look at parent and
    // grandparent.
    for (const QQuickItem* page = &control; page->parentItem(); page = page->parentItem()) {
        const QQuickItem* pages = page->parentItem();
        const QQuickItem* pager = pages->parentItem();
        // A pager is told from an ordinary list by its `pageWidth` property. The nearest pager
        // decides, and a page that shows even in part is not hidden: with a view from 0 to 400, a
        // page starting at 399 counts as shown and one starting at 400 as hidden, since rectangles
        // that only touch do not intersect.
        if (pager && pager->inherits("QQuickListView") && pager->property("pageWidth").isValid() &&
            pager->property("contentItem").value<QQuickItem*>() == pages)
            return !bounds(*pager).intersects(bounds(*page));
    }
    return false;
}

// Tells which items Tab has to reach: enabled, with a size, not on a hidden page, and either an
// editable field or a button or slider that does something.
bool isControl(QQuickItem* item) {
    if (!item->isEnabled() || item->size().isEmpty() || onHiddenPage(*item))
        return false;
    // inherits() looks at base classes too, so styled fields derived from these types count. A
    // read-only field only shows text and is not asked for.
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return !item->property("readOnly").toBool();
    if (!item->inherits("QQuickAbstractButton") && !item->inherits("QQuickSlider"))
        return false;
    // A tile that leads nowhere is built as a button all the same.
    return item->property("tappable") != false && item->property("interactive") != false;
}

// Counts the pixels whose grey value differs by more than 32 of 255: 200 against 230 is not
// counted, 200 against 240 is. The loops run over the size of `a`, so `b` has to be at least as
// large.
int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 32;
    }
    return count;
}

// Runs a whole app for each row and adds the helpers of the Tab test: which controls to expect,
// how to cut out their pictures, and whether the focused one can be seen.
class Keyboard : public Journey, public testing::WithParamInterface<Screen> {
protected:
    /// Those of the dialog or sheet, when one is open.
    QList<QPointer<QQuickItem>> controls() const {
        // Guarded pointers, because moving the focus may make a page rebuild its items; a
        // destroyed one then reads as null instead of dangling.
        QList<QPointer<QQuickItem>> found;
        for (QQuickItem* shown : shownItems()) {
            // A popup's item drops all that was gathered before it. A page with five controls
            // followed by a dialog with two gives two, which is what Tab can reach while the
            // dialog holds the focus. This relies on shownItems() listing the popup after the page
            // and before its own content.
            if (shown->inherits("QQuickPopupItem"))
                found.clear();
            if (isControl(shown))
                found.append(shown);
        }
        return found;
    }

    /// The item with the room around it in which a focus ring is drawn.
    QImage pictureOf(const QQuickItem& item, const QImage& screen) const {
        const QPoint corner = item.mapToScene({0, 0}).toPoint();
        // Four pixels are added on each side: an item of 100 × 40 at (10, 20) gives a picture of
        // 108 × 48 from (6, 16). At the window's edge the part outside is filled with empty
        // pixels, so the size stays the same and the two pictures remain comparable.
        return screen.copy(QRect(corner, item.size().toSize()).adjusted(-4, -4, 4, 4));
    }

    // Popups are shown inside the window's overlay, so an ancestor of that class tells a dialog's
    // control from one of the page. The class name is compared exactly, not by inheritance.
    static bool inDialog(const QQuickItem& control) {
        for (const QQuickItem* item = &control; item; item = item->parentItem()) {
            if (qstrcmp(item->metaObject()->className(), "QQuickOverlay") == 0)
                return true;
        }
        return false;
    }

    // Checks the middle of the control only, so one that is cut off at an edge passes while its
    // centre can be seen. It adds failures without stopping the walk, so one run reports all the
    // badly placed controls it meets.
    void expectInSight(const QQuickItem& control) const {
        const QPointF middle = control.mapToScene(control.boundingRect().center());
        EXPECT_TRUE(window().contentItem()->contains(middle)) << "outside the window";
        // A dialog lies above the page's floating buttons, which it covers.
        if (inDialog(control))
            return;
        for (const char* key : {"overlay-home", "overlay-back", "glam-guide-call"}) {
            const QQuickItem* floating = find(key);
            // Not every screen has all three buttons, so a missing one is skipped. A floating
            // button that has the focus itself is not held to cover itself.
            if (floating && floating != &control)
                EXPECT_FALSE(floating->contains(floating->mapFromScene(middle))) << "under " << key;
        }
    }
};

TEST_P(Keyboard, TabReachesEveryControlWhichShowsItsFocusAndHasAName) {
    // The fewest changed pixels that count as a visible focus. For scale, a line one pixel wide
    // drawn round an item of 10 × 10 takes 44 pixels.
    constexpr int fewestRingPixels = 40;
    resize({1366, 768});
    start();
    GetParam().show(*this);
    // The last click left the pointer on some control, whose hover would hide its focus.
    QTest::mouseMove(&window(), {window().width() / 2, 1});
    // The test compares pictures, so a movement still running would count as a difference and
    // could pass for a focus ring.
    settle(800);
    // Listed before the first Tab, so the walk itself cannot change what is expected of it.
    const auto expected = controls();
    // With nothing expected the last loop would pass without checking anything.
    ASSERT_FALSE(expected.isEmpty());

    QList<QPointer<QQuickItem>> reached;
    pressKey(Qt::Key_Tab);
    QImage screen = screenshot();
    // Ends when the focus comes to an item it has already been on. With three controls the focus
    // goes A, B, C and A again, and the body runs three times. A Tab that circles among a few
    // controls ends the walk too, and those left out are reported by the last loop. A focus on
    // nothing is caught by the assertion inside.
    for (QPointer next = window().activeFocusItem(); !reached.contains(next);) {
        const QPointer control = next;
        ASSERT_TRUE(control);
        SCOPED_TRACE(describe(control));
        reached.append(control);
        EXPECT_FALSE(accessibleName(control).isEmpty()) << "no name";
        EXPECT_FALSE(onHiddenPage(*control)) << "on a page out of view";
        expectInSight(*control);

        // Cut from the screenshot taken before the next Tab, while the control still has the
        // focus. Each screenshot serves twice: as the picture without focus for the control just
        // left, and as the one with focus for the control just reached.
        const QImage focused = pictureOf(*control, screen);
        pressKey(Qt::Key_Tab);
        next = window().activeFocusItem();
        // With a single control Tab leads back to it, and the second picture would show the focus
        // as well. Taking the focus away by hand gives the picture to compare with, and the loop
        // then ends because the control has been reached.
        if (next == control) // The only one.
            control->setFocus(false);
        screen = screenshot();
        // The control may have been destroyed when the focus left it. Its place is worked out
        // afresh for the second picture, so a page that scrolled in between does not spoil the
        // comparison.
        if (control)
            EXPECT_GE(differingPixels(focused, pictureOf(*control, screen)), fewestRingPixels)
                << "no focus shows";
    }
    // An expected control that was destroyed during the walk is passed over, as there is nothing
    // left to reach.
    for (const auto& control : expected) {
        if (control)
            EXPECT_TRUE(reached.contains(control)) << "Tab does not reach " << describe(control);
    }
}

/// Every button, slider, drop-down and field that a screen reader can reach, enabled or not.
bool isAccessibleControl(QQuickItem* item) {
    // Looser than isControl: disabled controls and those on hidden pages stay in, because a reader
    // is told of them too. A missing property is not equal to false, so only controls that say
    // they lead nowhere are left out.
    if (item->size().isEmpty() || item->property("tappable") == false ||
        item->property("interactive") == false)
        return false;
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return !item->property("readOnly").toBool();
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickSlider") ||
           item->inherits("QQuickComboBox");
}

/// A check box, switch or radio button: ours ask the screen before they change, the toolkit's change
/// themselves.
bool isToggle(const QQuickItem* item) {
    // The app's own toggles are known by the signal they declare, whatever their class.
    // indexOfSignal() gives -1 when there is none and needs the signature written without spaces.
    return item->metaObject()->indexOfSignal("toggleRequested(bool)") >= 0 ||
           item->inherits("QQuickCheckBox") || item->inherits("QQuickSwitch") ||
           item->inherits("QQuickRadioButton");
}

/// Where `item` is drawn in the window: its first corner, and its sides as long as they are drawn, which
/// leaves out only a rotation. And whether all of it shows inside the areas that clip it.
struct Drawn {
    // In scene coordinates; the caller moves it by the window's place before comparing it with
    // what a reader is told.
    QRectF rect;
    // Turns false as soon as one clipping ancestor cuts off any part.
    bool whole = true;
};

Drawn drawnOf(const QQuickItem& item) {
    const auto bounds = [](const QQuickItem& of) { return of.mapRectToScene({QPointF(), of.size()}); };
    const QPointF corner = item.mapToScene({});
    // Measures a side as the distance between its mapped ends. An item of 100 × 40 turned by a
    // quarter maps its width to (0, 100), which is still 100 long, while a scale of 1.1 makes it
    // 110.
    const auto length = [&](QPointF side) { return std::hypot(side.x(), side.y()); };
    Drawn drawn{.rect = {corner, QSizeF(length(item.mapToScene({item.width(), 0}) - corner),
                                        length(item.mapToScene({0, item.height()}) - corner))}};
    // Only ancestors that clip can hide a part. In a list that shows 0 to 300, an item from 280 to
    // 320 is not whole, though its place is still reported and checked.
    for (const QQuickItem* outer = item.parentItem(); outer; outer = outer->parentItem()) {
        if (outer->clip() && !bounds(*outer).contains(bounds(item)))
            drawn.whole = false;
    }
    return drawn;
}

/// What a screen reader is told of each control: its true role, a name, whether it is enabled and, for a
/// toggle or a choice, whether it is on.
TEST_P(Keyboard, AScreenReaderHearsEachControlAsItIsShown) {
    resize({1366, 768});
    start();
    GetParam().show(*this);
    // A hovered control is drawn lifted, larger than it is.
    QTest::mouseMove(&window(), {window().width() / 2, 1});
    settle(400);
    // The accessibility interface gives places in screen coordinates, so the window's own
    // rectangle is taken in them too.
    const QRect inWindow(window().mapToGlobal(QPoint()), window().size());
    // Counted so that a screen on which no control was recognised fails at the end instead of
    // passing unchecked.
    int controls = 0;
    for (QQuickItem* item : shownItems()) {
        if (!isAccessibleControl(item))
            continue;
        ++controls;
        SCOPED_TRACE(describe(item));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
        // Stops the test here, as all that follows reads through this pointer.
        ASSERT_TRUE(accessible);
        const QAccessible::State state = accessible->state();
        const bool field = item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
            << (field ? "a field without a label" : "no name");
        // Its place is where it is drawn, to the pixel, and a control that shows whole shows in the window.
        const Drawn drawn = drawnOf(*item);
        const QRectF told = accessible->rect();
        const QRectF expected = drawn.rect.translated(inWindow.topLeft());
        // The distances in x and y are added: one pixel off in both passes, two in one and one in
        // the other does not. The told rectangle has whole pixels while the drawn one may have
        // fractions, so an exact match cannot be asked.
        EXPECT_LE((told.topLeft() - expected.topLeft()).manhattanLength(), 2)
            << "told at " << told.x() << ", " << told.y() << ", drawn at " << expected.x() << ", "
            << expected.y();
        EXPECT_LE(std::abs(told.width() - expected.width()) + std::abs(told.height() - expected.height()), 2)
            << "told " << told.width() << " × " << told.height() << ", drawn " << expected.width() << " × "
            << expected.height();
        // A control that is cut off by a scrolling area may rightly lie partly outside the window,
        // so only whole ones are held to this. The margin of one pixel is for rounding.
        if (drawn.whole)
            EXPECT_TRUE(QRectF(inWindow).adjusted(-1, -1, 1, 1).contains(told)) << "told outside the window";
        EXPECT_EQ(bool(state.disabled), !item->isEnabled()) << "told enabled " << !state.disabled;
        if (field) {
            EXPECT_EQ(accessible->role(), QAccessible::EditableText) << "role " << accessible->role();
            EXPECT_TRUE(accessible->textInterface()) << "its text cannot be read";
            // Zero is the normal echo mode, any other hides what is typed. A multi-line field has
            // no such property, which reads as zero and so as not protected.
            const bool password = item->property("echoMode").toInt() != 0;
            EXPECT_EQ(bool(state.passwordEdit), password) << "told protected " << !!state.passwordEdit;
            // A password field has to tell an empty value even when it is filled in, as it is on
            // the Login screen; other fields have to tell exactly their text.
            EXPECT_EQ(accessible->text(QAccessible::Value),
                      password ? QString() : item->property("text").toString())
                << (password ? "a password told" : "told another value");
        }
        if (item->inherits("QQuickSlider"))
            EXPECT_TRUE(accessible->valueInterface()) << "a slider without its value";
        if (item->inherits("QQuickComboBox"))
            EXPECT_EQ(accessible->text(QAccessible::Value), item->property("displayText").toString())
                << "a drop-down that tells another entry";
        if (isToggle(item)) {
            // Both roles are accepted for all toggles, so a switch may be told as a check box.
            EXPECT_THAT(accessible->role(), testing::AnyOf(QAccessible::CheckBox, QAccessible::RadioButton))
                << "role " << accessible->role();
            EXPECT_TRUE(state.checkable) << "no state";
            // Compared with the item's own `checked` property, so a toggle that draws its state
            // without setting this property would be told as off.
            EXPECT_EQ(bool(state.checked), item->property("checked").toBool())
                << "told checked " << !!state.checked;
        }
    }
    EXPECT_GT(controls, 0);
    // And a dialog or a sheet fits the window, however much it holds.
    for (QQuickItem* item : shownItems()) {
        // A second pass over the shown items, because a dialog's own item is not a control and the
        // loop above has skipped it.
        const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
        if (accessible && accessible->role() == QAccessible::Dialog && !item->size().isEmpty())
            EXPECT_TRUE(QRectF(inWindow)
                            .adjusted(-1, -1, 1, 1)
                            .contains(drawnOf(*item).rect.translated(inWindow.topLeft())))
                << describe(item) << " runs out of the window";
    }
}

using KeyboardSurfaces = Journey;

/// A dialog, a sheet and a menu, each opened from the keyboard: Escape closes it and the focus goes back to
/// what opened it, so that the member goes on from there.
TEST_F(KeyboardSurfaces, EscapeClosesWhatEnterOpenedAndGivesTheFocusBack) {
    // Object names: the control that has the focus when Enter is pressed, and an item whose
    // presence shows that the surface is open.
    struct Case {
        const char* opener;
        const char* shown;
    };
    resize({1366, 768});
    start();
    signIn();
    navigator().open(StyleEntryRoute{});
    // Opened on top of Photo Select, so that a single step back leads there for the last case. The
    // cases depend on this order, since going back leaves the settings page for good.
    navigator().open(MySettingsSectionRoute{});
    for (const Case& surface :
         {Case{"my-nickname", "nickname-field"}, Case{"glam-guide-call", "glam-function-map"},
          Case{"language-selector", "language-packs"}}) {
        SCOPED_TRACE(surface.opener);
        if (!shows(surface.opener))
            navigator().back(); // The language menu is Photo Select's.
        QQuickItem* opener = item(surface.opener);
        // Focus is given as Tab would give it, which is what makes toolkit controls treat it as
        // keyboard focus.
        opener->forceActiveFocus(Qt::TabFocusReason);
        pressKey(Qt::Key_Return);
        // Has to come before Escape: the surface must be open, or the key would go to the page
        // instead.
        item(surface.shown);
        pressKey(Qt::Key_Escape);
        ASSERT_EVENTUALLY(!shows(surface.shown));
        // Waited for separately, since the focus may return a moment after the surface has gone.
        // The very same item must have it again, not a rebuilt one of the same name.
        EXPECT_TRUE(waitUntil([&] { return window().activeFocusItem() == opener; }))
            << "the focus is on "
            << (window().activeFocusItem() ? describe(window().activeFocusItem()) : "nothing");
    }
}

// Joins the table to both parameterized tests and names each run after its row, as in
// "Screens/Keyboard.TabReachesEveryControlWhichShowsItsFocusAndHasAName/Home", so one screen can
// be run alone by filter.
INSTANTIATE_TEST_SUITE_P(Screens, Keyboard, testing::ValuesIn(screens),
                         [](const auto& row) { return row.param.name; });

} // namespace
} // namespace sv::test
