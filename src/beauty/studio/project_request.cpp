/*
 * Turns the studio's state into the JSON that the service takes, without sending it. The brief
 * payload comes first in the flow, then the budget, and last the project body, which refers to the
 * brief by its id and version. Absent values are either written as null or left out, depending on
 * the field.
 */
#include "beauty/studio/project_request.h"

#include "base/errors.h"

namespace sv {

Json beautyBriefPayload(const std::map<QString, QString>& answers, const std::optional<QString>& surveyResult,
                        const std::optional<Json>& selection) {
    Json survey = Json::object();
    for (const auto& [question, option] : answers)
        survey[question.toStdString()] = option;
    // Without a chosen result the key stays, with null as its value, whereas "conceptPlan" is left
    // out without a hand-over.
    Json body = {{"survey", survey}, {"surveyJobId", surveyResult ? Json(*surveyResult) : Json(nullptr)}};
    if (selection)
        body["conceptPlan"] = *parseJson(encodeJson(*selection));
    return body;
}

// With an image reserve of 100 and a video reserve of 300, the budget is 1200 + 3000 = 4200.
qint64 projectBudget(const Json& capabilities) {
    const Json& images = valueAt(capabilities, "imageReserve");
    const Json& videos = valueAt(capabilities, "videoReserve");
    if (!images.is_number_integer() || !videos.is_number_integer())
        throw FormatError("The reserves are not whole numbers.");
    // Reserves too large for a budget would wrap around into one that may pass the account's limit.
    qint64 imageBudget = 0, videoBudget = 0, budget = 0;
    // An image reserve of 768614336404564651 is already too large, as 12 times it exceeds the
    // 64-bit limit by 5.
    if (__builtin_mul_overflow(images.get<qint64>(), 12, &imageBudget) ||
        __builtin_mul_overflow(videos.get<qint64>(), 10, &videoBudget) ||
        __builtin_add_overflow(imageBudget, videoBudget, &budget))
        throw FormatError("The reserves are out of range.");
    return budget;
}

Json ProjectRequest::body() const {
    Json body = {{"sourceId", sourceId}};
    // A link requires a selection, which is read here without a check; connectPhoto() sets a link
    // only when there is one.
    if (link.is_object()) {
        if (textAt(link, "sourceKind") == "composition")
            body["compositionResult"] = {{"projectId", valueAt(*selection, "compositionProjectId")},
                                         {"digest", valueAt(link, "digest")}};
        else
            body["tasteResultRecovery"] = {{"requestId", valueAt(*selection, "sourceRequestId")},
                                           {"originalResultAssetId", valueAt(*selection, "resultAssetId")},
                                           {"digest", valueAt(link, "digest")}};
    }
    if (selection && !valueAt(*selection, "filmPlan").is_null())
        body["filmPlan"] = valueAt(*selection, "filmPlan");
    body["look"] = look;
    body["consent"] = photoConsent;
    body["budget"] = budget;
    body["briefId"] = valueAt(brief, "id");
    body["policyVersion"] = valueAt(brief, "version");
    // Written as a constant because createProject() stops earlier when the guidance is not
    // accepted.
    body["guidanceAccepted"] = true;
    // A hand-over sends false whatever the field holds, which matches the policy that
    // sharingProjectConfirmed() expects.
    body["dataConsent"] = selection ? false : dataConsent;
    if (selection) {
        body["publicSharingConsent"] = publicSharingConsent;
        body["sharingVersion"] = valueAt(sharing, "version");
    }
    return body;
}

} // namespace sv
