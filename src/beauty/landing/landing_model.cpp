/*
 * Fills the beauty landing page, preselects a look on entry and leads from there to the other
 * screens. `start` reads the catalogue, embeds the child models and then launches `selectAtEntry`,
 * which looks its pick up in the lists just read. Each new selection goes through `selectEntry`,
 * so that the page and the rail hear of it together. While a look is open, `opening_` turns
 * further taps away and keeps a newly published catalogue from touching the selection.
 */
#include "beauty/landing/landing_model.h"

#include "cloud/catalogs/stage_assets.h"
#include "cloud/catalogs/style_preferences.h"
#include "cloud/content/asset_index.h"
#include "cloud/content/published_content.h"
#include "core/store/corvel_store.h"
#include "routes/account_routes.h"
#include "routes/film_routes.h"
#include "routes/idol_routes.h"
#include "routes/studio_routes.h"
#include "ui/navigation/home_controller.h"

namespace sv {
namespace {

constexpr auto themeName = "r62Beauty";

// Without the registered service, pages share one static fallback, so callers get a reference that
// outlives the page in either case.
IdolArchiveLastPick& lastPickOf(const ScreenModel& page) {
    static IdolArchiveLastPick unshared;
    const auto shared = page.context()->services().find<IdolArchiveLastPick>();
    return shared ? *shared : unshared;
}

} // namespace

// `selectAtEntry` reads the first three keys back and checks their types, so a change of form here
// would make the next entry fall into its error branch.
Json idolArchiveRecord(const IdolEntrySelection& pick) {
    Json seen = Json::array();
    for (const QString& path : pick.seen)
        seen.push_back(path);
    return {{"idolArchiveSeen", seen},
            {"idolArchiveLast", pick.image},
            {"idolArchiveCycle", pick.cycle},
            {"idolArchiveRemaining", pick.remaining}};
}

IdolBeautyLandingModel::IdolBeautyLandingModel(ScreenContext context, IdolBeautyLandingRoute route)
    : ScreenModel(std::move(context)), route_(std::move(route)) {}

void IdolBeautyLandingModel::start() {
    // Comes first because the children's callbacks and `selectAtEntry` read `entries_` and
    // `heroes_`.
    readCatalogue();
    follow(service<PublishedContent>(), &PublishedContent::changed, [this] { publishedChanged(); });
    const auto open = [this](const IdolStageEntry& entry) { launch(openLook(entry)); };
    // The children get callbacks instead of copies of the lists, so a reloaded catalogue needs
    // only their `changed` signal, not a new embedding.
    carousel_ = embed(IdolHeroCarouselRoute{.heroes = [this] { return heroes_; }, .onOpen = open});
    rail_ = embed(IdolThumbnailRailRoute{
        .entries = [this] { return entries_; }, .markedId = [this] { return selectedId(); }, .onOpen = open});
    templates_ = embed(FilmTemplateStripRoute{});
    headings_ = {
        embed(StageHeadingRoute{
            .eyebrow = "01 / FIND YOUR LOOK",
            .firstLine = {"오늘의 나에게,", "Your next look,"},
            .secondLine = {"새로운 분위기를.", "your own stage."},
            .body = {"좌우로 넘기며 마음에 드는 콘셉트를 찾아보세요.\n사진을 누르면 크게 볼 수 있어요.",
                     "Swipe through every concept. Tap a photograph to see it in full."}}),
        embed(StageHeadingRoute{.eyebrow = "MAKE UP / FILM",
                                .firstLine = {"나의 룩을 완성하고,", "Complete your look,"},
                                .secondLine = {"나의 필름을 만드세요.", "make your film."}}),
        embed(StageHeadingRoute{.eyebrow = "02 / YOUR PHOTO → YOUR STAGE",
                                .firstLine = {"한 장의 사진,", "One photograph,"},
                                .secondLine = {"새로운 시작.", "a new beginning."}}),
        embed(StageHeadingRoute{.eyebrow = "03 / YOUR NEXT CHAPTER",
                                .firstLine = {"첫 관심에서,", "Your beginning,"},
                                .secondLine = {"나의 무대까지.", "your next stage."}}),
    };
    launch(selectAtEntry());
}

// Only `entries_` follows the preferences in the member's store; the heroes keep the order of the
// published content.
void IdolBeautyLandingModel::readCatalogue() {
    const auto& content = service<PublishedContent>();
    entries_ = preferredStyleEntries(idolStageEntries(content, service<AssetIndex>()), store());
    heroes_ = idolStageHeroes(content);
}

void IdolBeautyLandingModel::selectEntry(std::optional<IdolStageEntry> entry) {
    selected_ = std::move(entry);
    emit changed();
    // The rail reads its mark through `markedId` and does not hear this page's signal, so it needs
    // its own. It is null until `start` has embedded it.
    if (rail_)
        emit rail_->changed();
}

// Works in three steps: read and check the stored history, save the new pick, then show it. A
// failure on the way still selects the first entry and puts up a notice.
Task<> IdolBeautyLandingModel::selectAtEntry() {
    IdolArchiveLastPick& last = lastPickOf(*this);
    try {
        const auto data = store().data();
        const Json& seenValue = valueAt(*data, "idolArchiveSeen");
        const Json& storedLast = valueAt(*data, "idolArchiveLast");
        const Json& cycleValue = valueAt(*data, "idolArchiveCycle");
        // Null passes, as for a member with no history yet. A value of another type throws before
        // the save, so the stored history is left as it was.
        if ((!seenValue.is_null() && !seenValue.is_array()) ||
            (!storedLast.is_null() && !storedLast.is_string()) ||
            (!cycleValue.is_null() && !cycleValue.is_number_integer()))
            throw FormatError("The visit history has another form.");
        QStringList seen;
        for (const Json& path : listAt(*data, "idolArchiveSeen")) {
            if (!path.is_string())
                throw FormatError("The visit history has another form.");
            seen << path.get<QString>();
        }
        const QString previous = last.image.isEmpty() ? textAt(*data, "idolArchiveLast") : last.image;
        const IdolEntrySelection pick =
            chooseIdolEntry(seen, previous, integerAt(*data, "idolArchiveCycle").value_or(0));
        const Json record = idolArchiveRecord(pick);
        // Merges the record into the state and leaves other keys alone. With 2 images remaining
        // the notice is written with that number; with 3 an earlier notice is erased.
        co_await store().change([record, remaining = pick.remaining](Json& state) {
            state.update(record);
            if (remaining <= 2)
                // Fixed: a stored record that no screen reads.
                state["idolArchiveNotice"] =
                    "이미지 보충 안내 · " + std::to_string(remaining) + "장 남음 · 전체 사용 후 자동 순환";
            else
                state.erase("idolArchiveNotice");
        });
        // The page may have lost its member during the save. The pick is then stored, but neither
        // the selection nor the pick remembered for this run changes.
        if (!isCurrent())
            co_return;
        last.image = pick.image;
        // Ids count from 1 with two digits: the image at index 0 gives "idol.archive-01", the one
        // at index 11 "idol.archive-12". An image not in the list has index -1 and gives
        // "idol.archive-00".
        const QString id =
            QString("idol.archive-%1").arg(idolArchiveAssets().indexOf(pick.image) + 1, 2, 10, QChar('0'));
        std::optional<IdolStageEntry> chosen;
        for (const IdolStageEntry& entry : entries_)
            if (!chosen && entry.id == id)
                chosen = entry;
        // The catalogue may lack the picked look; the first entry stands in. With no entries at
        // all the selection becomes empty.
        if (!chosen && !entries_.isEmpty())
            chosen = entries_.first();
        selectEntry(chosen);
    } catch (const std::exception&) {
        if (!isCurrent())
            co_return;
        notice_ = KoEnText{"방문 기록을 저장하지 못했습니다. 콘셉트는 계속 둘러볼 수 있습니다.",
                           "Your visit history could not be saved. You can still explore the looks."};
        selectEntry(entries_.isEmpty() ? std::nullopt : std::optional(entries_.first()));
    }
}

// An error on the way clears the opening flag before it is passed on, so the page never stays locked.
Task<> IdolBeautyLandingModel::openLook(IdolStageEntry entry) {
    if (opening_)
        co_return;
    // A hero is previewed among the heroes, any other look among the entries. The list is a copy,
    // so a catalogue published during the preview does not shift `position`.
    const QList<IdolStageEntry> list = entry.id.startsWith("idol.hero-") ? heroes_ : entries_;
    int position = -1;
    for (int i = 0; i < list.size() && position < 0; ++i)
        if (list[i].id == entry.id)
            position = i;
    // The look may have left the catalogue since it was shown; nothing opens then.
    if (position < 0)
        co_return;
    // Set before the first `co_await`, so a second tap during the preview returns at the top.
    opening_ = true;
    selectEntry(entry);
    try {
        const std::optional<IdolStageEntry> chosen =
            co_await open(IdolLookPreviewRoute{.entries = list, .index = position});
        // An empty answer means that the preview closed without a choice, and the welcome screen
        // is left out.
        if (chosen && isCurrent()) {
            selectEntry(*chosen);
            co_await open(BeautyWelcomeRoute{.entry = {.selectedAsset = chosen->image,
                                                       .action = BeautyEntryAction::Image,
                                                       .field = route_.field,
                                                       .coachId = route_.coachId}},
                          {.theme = themeName});
        }
    } catch (...) {
        if (!isClosed()) {
            opening_ = false;
            emit changed();
        }
        throw;
    }
    if (!isClosed()) {
        opening_ = false;
        emit changed();
    }
}

void IdolBeautyLandingModel::publishedChanged() {
    if (!isCurrent())
        return;
    readCatalogue();
    // Finds the selected look by id in the new lists and takes over its changed content. If the id
    // is gone, the old copy stays selected.
    if (!opening_ && selected_) {
        const QString id = selected_->id;
        for (const auto* list : {&entries_, &heroes_})
            for (const IdolStageEntry& entry : *list)
                if (entry.id == id && selected_->id == id && !(*selected_ == entry)) {
                    selected_ = entry;
                    break;
                }
    }
    emit changed();
    if (rail_)
        emit rail_->changed();
    if (carousel_)
        emit carousel_->changed();
}

void IdolBeautyLandingModel::openSelected() {
    if (selected_ && !opening_)
        launch(openLook(*selected_));
}

Task<> IdolBeautyLandingModel::coaches() {
    const std::optional<QString> field = co_await open(BeautyCoachChoiceRoute{});
    // Closing the choice without a coach's field changes nothing; otherwise the owner of the route
    // decides what follows.
    if (field && isCurrent() && route_.onField)
        route_.onField(*field);
}

void IdolBeautyLandingModel::account() {
    open(LoginRoute{.entry = {.selectedAsset = selected_ ? std::optional(selected_->image) : std::nullopt,
                              .action = BeautyEntryAction::Preview,
                              .field = route_.field,
                              .coachId = route_.coachId},
                    .requireEnrollment = false},
         {.theme = themeName});
}

void IdolBeautyLandingModel::detail() {
    open(BeautyDetailStudioRoute{.field = route_.field, .coachId = route_.coachId}, {.theme = themeName});
}

void IdolBeautyLandingModel::film() {
    open(FilmStudioLandingRoute{.field = route_.field, .coachId = route_.coachId}, {.theme = themeName});
}

void IdolBeautyLandingModel::my() {
    if (route_.onMy)
        route_.onMy();
}

void IdolBeautyLandingModel::home() {
    returnToCorvelHome(*this);
}

void IdolBeautyLandingModel::help() {
    open(SupportRoute{});
}

} // namespace sv
