/*
 * Opens the pages that the shell leads to, either straight from an action name or at the end of a
 * short coroutine. A style mode takes the long path: members first pass a capability check with
 * the cloud, then the stored style preferences are validated, and the survey hub or the quick
 * studio follows. The preferences in the store are the state these steps share. After a network
 * call, a sheet or a store write, the code asks `isCurrent()` before it opens a page.
 */
#include "app/shell/shell_actions.h"

#include "app/shell/style_choice_model.h"
#include "cloud/api/cloud_api.h"
#include "cloud/catalogs/style_preferences.h"
#include "cloud/training.h"
#include "core/catalog.h"
#include "core/store/corvel_store.h"
#include "desktop/shell/pc_desktop_shell.h"
#include "desktop/shell/pc_shell_state.h"
#include "routes/account_routes.h"
#include "routes/beauty_routes.h"
#include "routes/creation_routes.h"
#include "routes/practice_routes.h"
#include "routes/studio_routes.h"
#include "ui/navigation/while_shown.h"

namespace sv {
namespace {

/// Whether the stored wish, and the request id of a pending taste image, are texts where they are given.
bool isConceptInputSound(const Json& state, const QString& memberId) {
    const Json& preferences = objectAt(state, stylePreferencesKey);
    // With no seed stored, member "m1" gets the key "tasteEntry:m1:legacy".
    const QString key = "tasteEntry:" + memberId + ':' + textAt(preferences, "entryRequestSeed", "legacy");
    const Json& pending = objectAt(state, key.toStdString());
    // The pending entry's own wish comes first, and the preferences' wish is checked only when
    // that one is null.
    const Json& wish = valueAt(valueAt(pending, "wish").is_null() ? preferences : pending, "wish");
    const Json& requestId = valueAt(pending, "requestId");
    // Null passes, so a member with nothing stored is sound. A value of another type, such as the
    // number 5, is not.
    return (wish.is_null() || wish.is_string()) && (requestId.is_null() || requestId.is_string());
}

} // namespace

CloudStudioRoute studioWorkspace(const QString& task) {
    // Without a field the studio would show its casting hub in place of the member's work.
    return {.task = task, .plan = {{"field", "dance"}}};
}

void ShellActions::pcRoute(const QString& name) {
    static const QHash<QString, int> views{{"idol", PcView::Idol},
                                           {"film", PcView::PhotoToFilm},
                                           {"lookbook", PcView::Lookbook},
                                           {"drama", PcView::Drama}};
    // The prefix is tested before the other names, so a name like "scene_x" ends in `openScene`,
    // which ignores it. "scene_2" passes on "2".
    if (name.startsWith("scene_"))
        openScene(name.mid(6));
    else if (views.contains(name))
        service<PcDesktopShell>().openView(views.value(name));
    else if (name == "photo_film")
        open(PhotoSourceRoute{});
    else if (name == "montage")
        open(PhotoStudioRoute{});
    else if (name == "shoot")
        open(ShootRoute{});
    else if (name == "templates")
        open(FilmTemplatesRoute{.onChoose =
                                    whileShown(*this, [this](const QString& field) { choose(field); })});
    else if (name == "makeup")
        open(BeautyStudioRoute{});
    else if (name == "image_select")
        openHomeImageSelection();
    else if (name == "coaching")
        choose({});
    else if (name == "makeup_privacy")
        open(MakeupPrivacyRoute{});
    else if (name == "makeup_history")
        open(MakeupHistoryRoute{});
    else if (name == "coaching_results")
        open(studioWorkspace("analyze"));
}

void ShellActions::openScene(const QString& number) {
    // `toInt` returns 0 for text that is no number, and 0 is a valid index, so only this flag
    // keeps "scene_x" from opening the first film. With three films, "2" opens the last and "3"
    // opens nothing.
    bool isNumber = false;
    const int index = number.toInt(&isNumber);
    const Json& films = listAt(service<Catalog>().data(), "shortFilms");
    if (isNumber && index >= 0 && std::cmp_less(index, films.size()))
        open(SceneRoute{.film = films.at(static_cast<size_t>(index)), .index = index});
}

void ShellActions::choose(const QString& field) {
    if (trainingAvailable(field))
        open(CoachRoute{field});
    else
        open(TasteSurveyHubRoute{});
}

// The page reports the chosen mode back through `openStyleMode`, which launches `runStyleMode`.
void ShellActions::openHomeImageSelection() {
    open(StyleEntryRoute{.onStyleMode =
                             whileShown(*this, [this](const QString& mode) { openStyleMode(mode); }),
                         .closesOnHome = true,
                         .pcLayout = true,
                         .splitActions = true});
}

void ShellActions::editStylePreferences() {
    open(StyleEntryRoute{});
}

// Takes `mode` by value because the launched coroutine can outlive the caller's string.
Task<> ShellActions::runStyleMode(QString mode) {
    if (isMember() && !co_await passesCapabilities())
        co_return;

    // Read only after the capability check, which may have waited. `portrait` below refers into
    // this local, so it must live as long.
    const Json preferences = store().value(stylePreferencesKey);
    const Json& portrait = valueAt(preferences, "portrait");
    // This shape check comes before the branch on the mode, so coaching also stops silently when
    // "selected" is not an array.
    if (!valueAt(preferences, "selected").is_array() || !(portrait.is_null() || portrait.is_object()))
        co_return;
    if (mode == "coaching") {
        open(TasteSurveyHubRoute{});
        co_return;
    }

    // Entries that are not objects are dropped here, so a row of the choice sheet counts within
    // `images`, not within the stored list. From object, null, object, row 1 is the third stored
    // entry.
    QList<Json> images;
    std::ranges::copy_if(listAt(preferences, "selected"), std::back_inserter(images), &Json::is_object);
    QString photo;
    // Without a file name the photo stays empty and the studio still opens. A `Failure` ends the
    // action instead.
    try {
        if (const auto file = optionalText(valueAt(portrait, "file")))
            photo = store().pathFor(*file);
    } catch (const Failure&) {
        co_return;
    }
    co_await openQuickStudio(std::move(images), std::move(photo));
}

// True only when the cloud asks for no director and nothing changed during the call. Otherwise the
// caller must stop, as the member has been told, the answer is stale or the photo entry has opened
// instead.
Task<bool> ShellActions::passesCapabilities() {
    // Kept to compare after the call: if the preferences were edited meanwhile, the answer is
    // dropped without a message.
    const Json preferences = store().value(stylePreferencesKey);
    Json answer;
    try {
        answer = co_await service<CloudApi>().call("GET", "/v1/taste/capabilities");
    } catch (const Failure&) {
        if (isCurrent())
            message("연결 상태를 확인한 뒤 다시 시도해 주세요.");
        co_return false;
    }
    if (!isCurrent() || store().value(stylePreferencesKey) != preferences)
        co_return false;
    if (!isTrueAt(answer, "directorRequired"))
        co_return true;
    openPhotoEntry();
    co_return false;
}

Task<> ShellActions::openQuickStudio(QList<Json> images, QString photo) {
    // Stays 0 when there is one image or none, and then no sheet is shown.
    qsizetype chosen = 0;
    if (images.size() > 1) {
        StyleChoiceRoute choice;
        for (const Json& image : images)
            choice.titles.append(textAt(image, "title"));
        const std::optional<int> row = co_await open(std::move(choice));
        if (!row || !isCurrent())
            co_return;
        chosen = *row;
    }
    // `QList::value` yields a default `Json` for an index outside the list, so an empty list is no
    // error: the reference is empty, the preview falls back to the landing image and `sceneSource`
    // stays empty.
    const QString reference = textAt(images.value(chosen), "imageRef");
    open(QuickStudioRoute{.previewImage =
                              reference.isEmpty() ? "assets/images/landing-hero-clean.png" : reference,
                          .photo = photo,
                          .sceneSource = reference});
}

void ShellActions::openPhotoEntry() {
    open(TasteEntryRoute{.onComplete =
                             whileShown(*this, [this](const Json&) { launch(finishPhotoEntry()); })});
}

// The flag is stored before the hub opens, and if that write fails the hub stays closed.
Task<> ShellActions::finishPhotoEntry() {
    try {
        co_await store().set("tasteEntrySurveyEntered", true);
    } catch (const Failure&) {
        co_return;
    }
    if (isCurrent())
        open(TasteSurveyHubRoute{});
}

void ShellActions::openSurveyLounge() {
    if (isConceptInputSound(*store().data(), memberId()))
        open(TasteSurveyHubRoute{});
    else
        message("이미지를 불러오지 못했어요. 다시 확인해 주세요.");
}

} // namespace sv
