// The first-result page of a candidate image, and its two ways on: a film template, or the creation wizard.
#include "core/store/corvel_store.h"
#include "quick_studio/studio/quick_studio_model.h"
#include "routes/creation_routes.h"
#include "routes/film_routes.h"

namespace sv {
namespace {

constexpr auto draftsKey = "creationFlowDrafts";

// Gives nullopt for null, numbers and other non-strings, so an optional route member stays unset
// instead of holding a made-up text.
std::optional<QString> textIfPresent(const Json& value) {
    return value.is_string() ? std::optional(textForm(value)) : std::nullopt;
}

} // namespace

Task<> QuickStudioModel::showFirstResult(QString assetId) {
    const QString file = fileOf(assetId);
    if (!sameUser() || file.isEmpty() || !isCandidateAsset(assetId))
        co_return;
    // Both must hold: the project's policy grants the first image, and this asset is the one
    // selected. Another candidate of the same project is not marked as free.
    const bool firstFree =
        textAt(objectAt(snapshot_, "policy"), "benefit") == u"first_image" && selectedImage() == assetId;
    // The page is shown while this task awaits it, which keeps the studio alive for its two actions.
    firstResultShown_ = true;
    co_await open(
        FirstImageResultRoute{.assetId = assetId,
                              .file = file,
                              .onVideo = [this, assetId, file] { launch(makeVideoFrom(assetId, file)); },
                              .onChooseAgain = [this] { launch(chooseAgain()); },
                              .firstFree = firstFree});
    // Both actions test this flag after they have waited, so one that finishes after the page has
    // closed opens nothing more.
    firstResultShown_ = false;
}

Task<> QuickStudioModel::makeVideoFrom(QString assetId, QString file) {
    if (!sameUser())
        co_return;
    const std::optional<QString> chosen = co_await open(QuickResultFilmRoute{});
    // No template was chosen, the account changed, or the first-result page closed while the sheet
    // was open.
    if (!chosen || !sameUser() || !firstResultShown_)
        co_return;
    co_await open(FilmTemplateRoute{.templateId = *chosen,
                                    .recommendationTemplateId = *chosen,
                                    .selectedResultId = assetId,
                                    .sourceProjectId = textIfPresent(valueAt(snapshot_, "id")),
                                    .source = file});
}

Task<> QuickStudioModel::chooseAgain() {
    if (!sameUser())
        co_return;
    // The wizard's draft that led here goes back to its taste stage.
    const Json draftId = route_.creationContext ? valueAt(*route_.creationContext, "draftId") : Json();
    // Shared because the change function fills it and this task reads it after the wait. Without a
    // matching draft it stays null, and the wizard opens with neither coach nor template.
    const auto found = std::make_shared<Json>();
    co_await store().change([draftId, owner = uid_.toStdString(), found](Json& state) {
        if (!state.contains(draftsKey) || !state[draftsKey].is_object())
            return;
        for (auto& [key, draft] : state[draftsKey].items()) {
            // The id and the owner must both match, so a draft of another account in the same
            // store is left as it is.
            if (draft.is_object() && valueAt(draft, "draftId") == draftId &&
                valueAt(draft, "ownerUid") == owner) {
                draft["stage"] = "taste";
                *found = draft;
                return;
            }
        }
    });
    if (!sameUser() || !firstResultShown_)
        co_return;
    const QString entry = textAt(*found, "entryPoint");
    // Only the member that fits the entry point is passed on: "coach" carries entryCoach,
    // "lookbook" carries templateId, and any other entry carries neither.
    open(CreationFlowRoute{
        .entryCoach = entry == u"coach" ? textIfPresent(valueAt(*found, "entryCoach")) : std::nullopt,
        .templateId = entry == u"lookbook" ? textIfPresent(valueAt(*found, "templateId")) : std::nullopt});
}

} // namespace sv
