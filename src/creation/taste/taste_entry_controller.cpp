/*
 * Handles the single taste job: it finds the job saved for the member, fetches its answer and
 * builds the input for a new one. The job is looked up under a key derived from the account and a
 * stored seed, and its request id leads to the answer, which refreshSingle keeps in latest_ with
 * loaded_ as its mark of validity. An answer counts as a success only after isVerifiedAnswer has
 * compared it with the expected model. Since waits may outlast a sign-in, check() is repeated
 * after them.
 */
#include "creation/taste/taste_entry_controller.h"

#include "cloud/api/cloud_api.h"
#include "cloud/api/ids.h"
#include "cloud/catalogs/style_preferences.h"
#include "cloud/content/asset_index.h"
#include "cloud/content/published_content.h"
#include "cloud/content/stage_source_loader.h"
#include "core/language/tr.h"
#include "core/store/corvel_store.h"
#include "creation/consultation/image_consultation.h"

#include <QRandomGenerator>

#include <random>

namespace sv {
namespace {

constexpr qsizetype mostReferences = 5;

bool isSequenceModel(const QString& model) {
    return model == "gpt-image-2.6-sunburst" || model == "gpt-image-2.6-flare";
}

/// The selected entries, topped up to five with packaged catalogue images in a random order.
Json referencesFor(const Json& preferences, const QList<IdolStageEntry>& offered) {
    Json references = Json::array();
    QStringList selectedIds;
    const Json& selected = valueAt(preferences, "selected");
    if (selected.is_array()) {
        for (const Json& entry : selected) {
            if (entry.is_object()) {
                references.push_back(
                    {{"id", valueAt(entry, "id")}, {"imageRef", valueAt(entry, "imageRef")}});
                // Remembered in text form so that the catalogue entries below can be compared by
                // id and none is added twice.
                selectedIds << textForm(valueAt(entry, "id"));
            }
        }
    }
    QList<IdolStageEntry> others;
    for (const IdolStageEntry& entry : offered) {
        if (!selectedIds.contains(entry.id) && entry.image.startsWith("assets/"))
            others << entry;
    }
    std::ranges::shuffle(others, *QRandomGenerator::global());
    for (const IdolStageEntry& entry : others) {
        // With three entries selected, two more are added. With six selected none is added and
        // none dropped, and isUsableReferenceSet then refuses the set.
        if (std::cmp_greater_equal(references.size(), mostReferences))
            break;
        references.push_back({{"id", entry.id}, {"imageRef", entry.image}});
    }
    return references;
}

// Accepts one to five objects whose ids all differ; the comparison is of the JSON values, so a
// missing id counts as null and may occur once.
bool isUsableReferenceSet(const Json& references) {
    if (references.empty() || std::cmp_greater(references.size(), mostReferences))
        return false;
    std::vector<Json> ids;
    for (const Json& reference : references) {
        if (!reference.is_object() || std::ranges::find(ids, reference["id"]) != ids.end())
            return false;
        ids.push_back(reference["id"]);
    }
    return true;
}

} // namespace

TasteEntryController::TasteEntryController(TasteServices services, QString uid, CurrentMember currentUid)
    : services_(std::move(services)), uid_(std::move(uid)), currentUid_(std::move(currentUid)) {}

bool TasteEntryController::isSameMember() const {
    // An empty uid_ matches nobody, even when currentUid_() is empty too, so two signed-out states
    // are not taken for the same member.
    return !uid_.isEmpty() && currentUid_() == uid_;
}

void TasteEntryController::check() const {
    if (!isSameMember())
        throw StateError(translatable("같은 계정으로 다시 열어 주세요."));
}

// Built at the first call and then kept, so a seed that changes later does not move this object to
// another job. Without a seed, or without an account, the key ends in "legacy".
const QString& TasteEntryController::key() {
    if (!key_) {
        const Json preferences = services_.store->value(stylePreferencesKey);
        const auto seed = optionalText(valueAt(preferences, "entryRequestSeed"));
        key_ = "tasteEntry:" + uid_ + ':' + (seed && !uid_.isEmpty() ? *seed : QString("legacy"));
    }
    return *key_;
}

std::optional<Json> TasteEntryController::pending() {
    check();
    Json saved = services_.store->value(key().toStdString());
    return saved.is_object() ? std::optional(std::move(saved)) : std::nullopt;
}

// The job's own model comes first, then the one in its confirmed quote, and model_ when neither is
// a text.
QString TasteEntryController::resultModel() {
    const std::optional<Json> job = pending();
    if (const auto model = optionalText(valueAt(job.value_or(Json()), "model")))
        return *model;
    if (const auto quoted = optionalText(valueAt(objectAt(job.value_or(Json()), "confirmedQuote"), "model")))
        return *quoted;
    return model_;
}

QString TasteEntryController::resultPath() {
    return "/v1/taste/jobs/request/" + textAt(pending().value_or(Json()), "requestId");
}

Task<> TasteEntryController::refresh() {
    return refreshSingle();
}

// Kept apart from refresh() so that a subclass that overrides refresh() can still read the single
// job. For the same reason the path is built here and not taken from the virtual resultPath().
Task<> TasteEntryController::refreshSingle() {
    check();
    const std::optional<Json> job = pending();
    if (!job)
        co_return;
    const QString quoted = textAt(objectAt(*job, "confirmedQuote"), "model");
    // Other quoted models leave model_ unchanged.
    if (isSequenceModel(quoted))
        model_ = quoted;
    // Cleared before the request, so the earlier answer in latest_ does not count as verified
    // meanwhile. If the call throws, it stays cleared.
    loaded_ = false;
    Json answer =
        co_await services_.cloud->call("GET", "/v1/taste/jobs/request/" + textAt(*job, "requestId"));
    check();
    latest_ = std::move(answer);
    loaded_ = true;
    checking_ = false;
}

bool TasteEntryController::isVerifiedAnswer(const QString& model) const {
    if (!loaded_ || !isSameMember() || !latest_)
        return false;
    const auto assetId = optionalText(valueAt(*latest_, "resultAssetId"));
    return textAt(*latest_, "state") == "succeeded" && textAt(*latest_, "model") == model &&
           valueAt(*latest_, "quantity") == 1 && assetId && isServiceId(*assetId);
}

bool TasteEntryController::succeeded() {
    return isSameMember() && isVerifiedAnswer(resultModel());
}

// A packaged image takes its digest from the asset index. When the reference resolves to a media
// address instead, or the index does not know it, the digest of the bytes actually loaded is used.
QString TasteEntryController::referenceDigest(const QString& imageRef, const QString& loaded) const {
    if (imageRef.startsWith("assets/") &&
        !services_.content.isMediaAddress(services_.content.landingImage(imageRef))) {
        if (const AssetInfo* packaged = services_.assets.find(imageRef))
            return packaged->sha256;
    }
    return loaded;
}

Task<Json> TasteEntryController::input() {
    check();
    const Json preferences = services_.store->value(stylePreferencesKey);
    const Json references = referencesFor(
        preferences, styleSelectionEntries(idolStageEntries(services_.content, services_.assets)));
    // Checked before any image is loaded, so a bad selection fails without that work.
    if (!isUsableReferenceSet(references))
        throw StateError(translatable("선택한 취향 이미지를 확인해 주세요."));

    Json withDigests = Json::array();
    for (const Json& reference : references) {
        const QString imageRef = textForm(valueAt(reference, "imageRef"));
        const auto loaded = co_await services_.images.load(imageRef);
        // Each load may take a while, so the member is checked again before its result is used.
        check();
        withDigests.push_back({{"id", reference["id"]},
                               {"imageRef", reference["imageRef"]},
                               {"sha256", referenceDigest(imageRef, loaded->sha256)}});
    }
    const QString wish = consultationOnly_ ? QString() : textAt(preferences, "wish");
    co_return Json{{"references", withDigests},
                   {"model", model_},
                   {"wish", consultationWish(*services_.store, wish)},
                   {"quantity", 1}};
}

} // namespace sv
