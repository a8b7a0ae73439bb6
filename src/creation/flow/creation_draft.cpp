/*
 * Keeps the wizard's answers in one JSON record and decides when an edit makes older results
 * stale. A record comes either from the stored drafts or from `fresh`, and both go through the
 * same constructor, which brings it to a common shape. Edits then pass through `change`, which
 * counts revisions, while `context` picks out the part that a studio receives.
 */
#include "creation/flow/creation_draft.h"

#include "cloud/api/cloud_api.h"
#include "core/language/tr.h"

namespace sv {

const std::array<std::string_view, 11> CreationDraft::inputKeys = {
    "mood",          "outcome",           "personalRequest", "coachId",   "tasteImages", "templateId",
    "sourceImageId", "referenceAssetIds", "quantity",        "videoType", "seconds"};

const std::array<std::string_view, 4> CreationDraft::derivedKeys = {"quoteId", "advice", "recommendations",
                                                                    "selectedRecommendation"};

CreationDraft CreationDraft::fresh(const std::optional<QString>& coachId, const QString& ownerUid,
                                   const std::optional<QString>& templateId) {
    Json record = Json::object();
    record["version"] = 1;
    record["draftId"] = CloudApi::requestId();
    record["ownerUid"] = ownerUid;
    // A template outranks a coach, and a coach outranks the plain entry: with "coach_v01" and no
    // template the draft enters as "coach" at stage "taste"; with neither it enters as "home" at
    // "preview".
    record["entryPoint"] = templateId ? "lookbook" : coachId ? "coach" : "home";
    record["stage"] = templateId ? "photo" : coachId ? "taste" : "preview";
    // Written directly, so that the constructor's change to 1 finds an equal value and a fresh
    // draft stays at revision 0.
    record["quantity"] = 1;
    if (coachId) {
        record["coachId"] = *coachId;
        record["entryCoach"] = *coachId;
    }
    record["coachExplicit"] = coachId.has_value();
    if (templateId) {
        record["templateId"] = *templateId;
        record["outcome"] = "teaser";
        record["purposeExplicit"] = true;
    }
    return CreationDraft(std::move(record));
}

CreationDraft::CreationDraft(Json record) : record_(std::move(record)) {
    if (!record_.is_object())
        record_ = Json::object();
    // Added without `change`, so filling in the empty text does not count as a new revision.
    if (!record_.contains("personalRequest"))
        record_["personalRequest"] = "";
    // A stored quantity of 3 becomes 1 here, which raises the revision by one and drops the
    // derived keys.
    change("quantity", 1);
}

void CreationDraft::change(std::string_view key, const Json& value) {
    const std::string name(key);
    // Equal text means no write at all: choosing "fresh" again at revision 4 leaves 4 and keeps
    // "quoteId", while choosing "chic" gives 5 and erases it.
    if (encodeJson(valueAt(record_, key)) == encodeJson(value))
        return;
    record_[name] = value;
    if (std::ranges::find(inputKeys, key) == inputKeys.end())
        return;
    record_["inputRevision"] = revision() + 1;
    for (const std::string_view derived : derivedKeys)
        record_.erase(std::string(derived));
}

QString CreationDraft::effectiveCoach() const {
    // The fallback is worked out on each call and not stored, so it follows the outcome for as
    // long as "coachId" is missing.
    return textAt(record_, "coachId", preferenceCoach(text("outcome")));
}

Json CreationDraft::context() const {
    const auto listOr = [this](std::string_view key) {
        // Lists go out as empty arrays when nothing is stored; the other keys pass their stored
        // value on as it is. "coachId" is therefore the stored coach, not the fallback of
        // `effectiveCoach`.
        const Json& value = valueAt(record_, key);
        return value.is_null() ? Json::array() : value;
    };
    return Json{{"draftId", valueAt(record_, "draftId")},
                {"inputRevision", revision()},
                {"purpose", valueAt(record_, "outcome")},
                {"coachId", valueAt(record_, "coachId")},
                {"templateId", valueAt(record_, "templateId")},
                {"mood", valueAt(record_, "mood")},
                {"personalRequest", valueAt(record_, "personalRequest")},
                {"tasteImages", listOr("tasteImages")},
                {"identityAssetId", valueAt(record_, "sourceImageId")},
                {"referenceAssetIds", listOr("referenceAssetIds")}};
}

QString preferenceCoach(const QString& outcome) {
    // An outcome that is empty or not known also gets "coach_c01".
    return outcome == u"teaser" ? "coach_d02" : "coach_c01";
}

CreationDestination destinationOf(const QString& outcome) {
    if (outcome == u"makeup")
        return CreationDestination::Makeup;
    if (outcome == u"profile")
        return CreationDestination::Image;
    if (outcome == u"teaser")
        return CreationDestination::Video;
    if (outcome == u"training")
        return CreationDestination::Training;
    return CreationDestination::Unselected;
}

QString moodLabel(const QString& mood) {
    if (mood == u"fresh")
        return translatable("청량");
    if (mood == u"chic")
        return translatable("시크");
    return mood == u"natural" ? translatable("자연스러움") : QString();
}

QString outcomeLabel(const QString& outcome) {
    if (outcome == u"profile")
        return translatable("프로필 · 화보");
    if (outcome == u"makeup")
        return translatable("메이크업");
    if (outcome == u"teaser")
        return translatable("무대 티저 · 영상");
    return outcome == u"training" ? translatable("코칭 · 훈련") : QString();
}

QString creationDraftKey(const std::optional<QString>& coachId, const std::optional<QString>& templateId,
                         const QString& owner) {
    // The template id wins over the coach id: template "a", coach "b" and owner "guest" give
    // "a:guest"; without either it is "home:guest".
    return templateId.value_or(coachId.value_or("home")) + ":" + owner;
}

CreationDraft loadCreationDraft(const Json& drafts, const QString& key, const QString& owner,
                                const std::optional<QString>& coachId,
                                const std::optional<QString>& templateId) {
    const Json& stored = valueAt(drafts, key.toStdString());
    // The key already names the owner, yet the record must name the same one; a record that does
    // not match is passed over for a fresh draft.
    if (stored.is_object() && valueAt(stored, "ownerUid") == Json(owner))
        return CreationDraft(stored);
    return CreationDraft::fresh(coachId, owner, templateId);
}

} // namespace sv
