/*
 * Builds the concept input in two steps: first the references and the wish, read from one store
 * snapshot before anything is awaited, then the result of a pending taste job, if there is one.
 * The job part runs through a temporary TasteEntryController that exists only for a signed-in
 * member, so a guest gets the saved selection alone. Errors inside the job part are turned into a
 * flag, while the account check and the request id come after it and can still fail the whole
 * load.
 */
#include "idol_stage/concept/concept_input_loader.h"

#include "base/services.h"
#include "cloud/api/cloud_api.h"
#include "cloud/api/own_beauty_client.h"
#include "cloud/content/asset_index.h"
#include "cloud/content/published_content.h"
#include "cloud/content/stage_source_loader.h"
#include "core/auth/member_auth.h"
#include "core/store/concept_references.h"
#include "core/store/corvel_store.h"
#include "core/store/shared_keys.h"
#include "creation/taste/taste_entry_controller.h"

namespace sv {
namespace {

/// A text, nothing for null or absent, and a failure for any other value.
std::optional<QString> textOrNothing(const Json& value, const char* what) {
    if (value.is_null())
        return std::nullopt;
    if (!value.is_string())
        throw FormatError(QString("The concept's %1 is not a text").arg(what));
    return QString::fromStdString(value.get<std::string>());
}

QString wishOf(const std::optional<Json>& pending, const Json& state) {
    // A pending wish wins as soon as it is not null, even when it is empty: a pending "" hides a
    // saved "glow". Only a null or absent one falls back to the saved style preferences.
    if (pending && !valueAt(*pending, "wish").is_null())
        return textOrNothing(valueAt(*pending, "wish"), "wish").value_or(QString());
    return textOrNothing(valueAt(objectAt(state, stylePreferencesKey), "wish"), "wish").value_or(QString());
}

} // namespace

Task<ConceptInput> loadConceptInput(const Services* services, std::shared_ptr<CorvelStore> store) {
    const auto& auth = services->get<MemberAuth>();
    // Asks for the member anew at each call, so that a comparison with uid after an await notices
    // a sign-out or a switch of account. Empty stands for the guest or for auth that is not ready.
    const CurrentMember currentUid = [&auth] {
        return auth.ready() && auth.member() ? auth.member()->id : QString();
    };
    const QString uid = currentUid();
    std::unique_ptr<TasteEntryController> controller;
    std::optional<Json> pending;
    if (!uid.isEmpty()) {
        controller = std::make_unique<TasteEntryController>(
            TasteServices{.store = store,
                          .cloud = services->find<CloudApi>(),
                          .images = services->get<IdolStageSourceLoader>(),
                          .content = services->get<PublishedContent>(),
                          .assets = services->get<AssetIndex>()},
            uid, currentUid);
        pending = controller->pending();
    }

    const CorvelStore::Snapshot state = store->data();
    ConceptInput input;
    input.references = conceptReferences(*state, pending.value_or(Json()));
    input.wish = wishOf(pending, *state);

    if (controller && pending) {
        try {
            co_await controller->refresh();
            controller->check();
            if (!controller->succeeded()) {
                input.resultUnavailable = true;
            } else {
                const Json job = controller->latest().value_or(Json());
                // Set before the download, so a download that fails leaves the asset id in the
                // input next to resultUnavailable, but no image and no digest.
                input.assetId = textAt(job, "resultAssetId");
                const auto download = [cloud = services->find<CloudApi>()](QString assetId, QString file) {
                    return downloadWithOwnClient(cloud, std::move(assetId), std::move(file));
                };
                const OwnedTasteResult owned =
                    co_await loadOwnedTasteResult(currentUid, download, uid, store, job);
                // Checked a second time because the member may have changed during the download;
                // image and digest are filled in only after it.
                controller->check();
                input.image = owned.file;
                input.resultDigest = owned.digest;
            }
        } catch (const std::exception&) {
            input.resultUnavailable = true;
        }
    }

    if (currentUid() != uid)
        throw StateError("Account changed");
    if (pending)
        input.requestId = textOrNothing(valueAt(*pending, "requestId"), "request id");
    co_return input;
}

} // namespace sv
