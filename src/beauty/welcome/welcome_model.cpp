/*
 * Takes a guest or a member from a chosen look to the image studio or the film studio. Both
 * actions pass `readyToCreate`, which signs in and then enrolls, and both share `busy_` and
 * `message_`, so one runs at a time and the newest message replaces the last. The sign-in carries
 * the action and the choice in its route, from which `arrived` picks them up again. Since a page
 * can go away during any wait, the coroutines check it again before they touch its state or open
 * the next page.
 */
#include "beauty/welcome/welcome_model.h"

#include "account/enrollment/member_enrollment.h"
#include "beauty/moods/mood_copy.h"
#include "cloud/content/asset_index.h"
#include "cloud/content/published_content.h"
#include "cloud/content/stage_source_loader.h"
#include "cloud/training.h"
#include "core/auth/sign_in_state.h"
#include "routes/account_routes.h"
#include "routes/creation_routes.h"
#include "routes/film_routes.h"
#include "routes/studio_routes.h"

namespace sv {

// The picture is read from `route_`, because the parameter has been moved from by then. This
// relies on `route_` being declared before `entryImage_`. Without a selected asset the picture is
// an empty string.
BeautyWelcomeModel::BeautyWelcomeModel(ScreenContext context, BeautyWelcomeRoute route)
    : ScreenModel(std::move(context)),
      route_(std::move(route)),
      entryImage_(route_.entry.selectedAsset.value_or(QString())) {}

void BeautyWelcomeModel::start() {
    readMoods();
    follow(service<PublishedContent>(), &PublishedContent::changed, [this] { readMoods(); });
}

void BeautyWelcomeModel::readMoods() {
    const auto& content = service<PublishedContent>();
    moods_ = beautyMoodSelections(idolStageEntries(content, service<AssetIndex>()), content, entryImage_);
    emit changed();
}

QVariantList BeautyWelcomeModel::moods() const {
    QVariantList moods;
    for (const BeautyMoodSelection& mood : moods_)
        moods << QVariantMap{{"key", mood.id}, {"title", mood.title}, {"image", mood.image}};
    return moods;
}

// A page that is no longer current also counts as unverified, so an action whose page has been
// left stops at this test.
bool BeautyWelcomeModel::isVerified() const {
    const auto& member = service<SignInState>().member();
    return member && member->emailVerified && isCurrent();
}

// An empty optional clears the message.
void BeautyWelcomeModel::setMessage(std::optional<KoEnText> message) {
    message_ = std::move(message);
    emit changed();
}

void BeautyWelcomeModel::setBusy(bool busy) {
    busy_ = busy;
    emit changed();
}

void BeautyWelcomeModel::arrived() {
    // A call made while the page is not on top leaves `arrived_` unset, so a later call can still
    // do the work.
    if (arrived_ || !isCurrent() || !isOnTop())
        return;
    arrived_ = true;
    // Resumes the action that led to the sign-in. An image can go on without a mood, since the
    // entry picture stands in, but a film needs the mood itself and otherwise asks for a new
    // choice. Other actions do nothing more, and the age question is skipped in each case.
    if (route_.afterSignIn) {
        std::optional<BeautyMoodSelection> mood;
        if (route_.entry.snapshot)
            mood = BeautyMoodSelection::from(*route_.entry.snapshot);
        if (route_.entry.action == BeautyEntryAction::Image)
            launch(continueToStudio(mood));
        else if (route_.entry.action == BeautyEntryAction::Film && !mood)
            setMessage(KoEnText{"영상으로 만들 이미지를 다시 선택해 주세요.",
                                "Choose the image you want to turn into a film."});
        else if (route_.entry.action == BeautyEntryAction::Film)
            launch(makeSelectedFilm(*mood));
        return;
    }
    if (!isMember())
        launch(askAge());
}

Task<> BeautyWelcomeModel::askAge() {
    // Closing the sheet without an answer counts as a no.
    const std::optional<bool> start = co_await open(BeautyAgeSheetRoute{});
    if (start.value_or(false) && isCurrent())
        co_await continueToStudio({});
}

void BeautyWelcomeModel::openMood(int index) {
    // The mood is copied into the coroutine, so `readMoods` can replace the list while the sheet
    // is open without changing the choice. With three moods, 0 to 2 pass and -1 or 3 is ignored.
    if (index >= 0 && index < moods_.size())
        launch(chooseMood(moods_[index]));
}

// The sheet closes before the page's action starts. While busy the sheet offers only the way back.
Task<> BeautyWelcomeModel::chooseMood(BeautyMoodSelection mood) {
    // Read once, as the sheet opens. The actions test `busy_` again when they start, which covers
    // a change in between.
    const bool offers = !busy_;
    const auto choice = co_await open(BeautyMoodSheetRoute{
        .title = mood.title, .image = mood.image, .offersImage = offers, .offersFilm = offers});
    if (!choice || !isCurrent())
        co_return;
    if (*choice == BeautyMoodSheetRoute::Choice::Image)
        co_await continueToStudio(mood);
    else
        co_await makeSelectedFilm(mood);
}

void BeautyWelcomeModel::openDetail() {
    open(BeautyDetailStudioRoute{.field = route_.entry.field, .coachId = route_.entry.coachId},
         {.theme = theme()});
}

void BeautyWelcomeModel::openFilmLanding() {
    open(FilmStudioLandingRoute{.field = route_.entry.field, .coachId = route_.entry.coachId},
         {.theme = theme()});
}

Task<> BeautyWelcomeModel::signIn(std::optional<QString> selectedAsset, BeautyEntryAction action,
                                  std::optional<BeautyMoodSelection> choice) {
    // The picture is the explicit asset if there is one, then the chosen mood's image, then the
    // entry picture.
    AccountEntryContinuation entry{.selectedAsset = selectedAsset ? selectedAsset
                                                    : choice      ? std::optional(choice->image)
                                                                  : std::optional(entryImage_),
                                   .action = action,
                                   .field = route_.entry.field,
                                   .coachId = route_.entry.coachId};
    // `arrived` rebuilds the mood from this snapshot; without it a resumed film would have to ask
    // for the image again.
    if (choice)
        entry.snapshot = choice->snapshot();
    // The birth date is kept because `readyToCreate` hands it to the enrollment, which is not
    // required during the sign-in itself.
    co_await open(LoginRoute{.entry = std::move(entry),
                             .requireEnrollment = false,
                             .onDone = [this](std::optional<QDate> birth) { birth_ = birth; }},
                  {.theme = theme()});
    if (isCurrent())
        emit changed();
}

// A guest signs in first, and every member passes the enrollment. False, with busy cleared where the page is
// still there, when the action cannot go on.
Task<bool> BeautyWelcomeModel::readyToCreate(std::optional<BeautyMoodSelection> mood,
                                             BeautyEntryAction action, KoEnText unenrolled) {
    if (!isVerified()) {
        co_await signIn(mood ? std::optional(mood->image) : std::nullopt, action, mood);
        // The end of the sign-in says nothing about its outcome, so the member is tested again.
        if (!isVerified()) {
            if (isCurrent())
                setBusy(false);
            co_return false;
        }
    }
    const bool enrolled = co_await MemberEnrollment::ensure(this, birth_);
    // Once the page is closed, neither the message nor `busy_` is touched.
    if (isClosed())
        co_return false;
    if (!enrolled) {
        setMessage(unenrolled);
        setBusy(false);
    }
    co_return bool(enrolled);
}

Task<> BeautyWelcomeModel::continueToStudio(std::optional<BeautyMoodSelection> mood) {
    const QString image = mood ? mood->image : entryImage_;
    const bool stageImage = service<IdolStageSourceLoader>().isIdolStageSource(image);
    // A stage picture goes on even where training is unavailable for the field. Any other picture
    // leads to the survey instead, and this happens before the busy test, so `busy_` and the
    // message stay as they were.
    if (!trainingAvailable(route_.entry.field) && !stageImage) {
        co_await open(TasteSurveyHubRoute{});
        co_return;
    }
    // There is no wait between this test and `setBusy(true)`, so a second tap cannot slip in
    // between and start the same work twice.
    if (busy_)
        co_return;
    setBusy(true);
    setMessage({});
    try {
        if (!co_await readyToCreate(mood, BeautyEntryAction::Image,
                                    {"가입을 완료하면 제작할 수 있습니다. 스타일은 계속 둘러보세요.",
                                     "Complete signup to create your look. You can keep browsing styles."}))
            co_return;
        // The scene source is filled only for a stage picture, and the mood's fields stay empty
        // when the look was started without one.
        co_await open(QuickStudioRoute{.previewImage = image,
                                       .field = route_.entry.field,
                                       .coachId = route_.entry.coachId,
                                       .sceneSource = stageImage ? image : QString(),
                                       .entryId = mood ? mood->selectionId() : QString(),
                                       .wish = mood ? mood->imageWish() : QString(),
                                       .mood = mood ? mood->tone : QString()},
                      {.theme = theme()});
    } catch (const std::exception&) {
        if (isCurrent())
            setMessage(
                KoEnText{"연결하지 못했습니다. 다시 시도해 주세요.", "Could not connect. Please try again."});
    }
    // Reached when the studio's `open` has finished or something has thrown. A refusal from
    // `readyToCreate` has already returned above, past this line.
    if (!isClosed())
        setBusy(false);
}

Task<> BeautyWelcomeModel::makeSelectedFilm(BeautyMoodSelection mood) {
    if (busy_)
        co_return;
    setBusy(true);
    setMessage({});
    try {
        if (!co_await readyToCreate(mood, BeautyEntryAction::Film,
                                    {"가입을 완료하면 선택한 이미지로 영상을 만들 수 있습니다.",
                                     "Complete signup to turn your selected image into a film."}))
            co_return;
        // The copy can take a while, so the page is tested again before the studio opens over it.
        // A failed copy lands in the handler below, and no other image is put in its place.
        const QString source =
            co_await copyBeautyMoodSource(sharedStore(), &service<IdolStageSourceLoader>(), mood);
        if (isCurrent())
            co_await open(
                CloudStudioRoute{.task = "video",
                                 .source = source,
                                 .plan = mood.filmPlan(route_.entry.field),
                                 .survey = mood.filmSurvey(route_.entry.field, route_.entry.coachId)},
                {.theme = theme()});
    } catch (const std::exception&) {
        if (isCurrent())
            setMessage(KoEnText{
                "선택한 이미지로 연결하지 못했습니다. 다른 이미지로 바꾸지 않았습니다. 다시 시도해 주세요.",
                "Could not open the selected image. Your choice is unchanged. Please try again."});
    }
    if (!isClosed())
        setBusy(false);
}

} // namespace sv
