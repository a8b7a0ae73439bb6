#pragma once

#include "base/json.h"

#include <map>

namespace sv {

/// The body of "briefs": the survey answers, the chosen survey result and, with a hand-over, its plan.
Json beautyBriefPayload(const std::map<QString, QString>& answers, const std::optional<QString>& surveyResult,
                        const std::optional<Json>& selection);

/// 12 × "imageReserve" + 10 × "videoReserve". Throws `FormatError` when either is not an integer, or when the
/// sum does not fit.
qint64 projectBudget(const Json& capabilities);

/// What a project request is made of. Its keys are written in a fixed order, since the journal compares
/// requests by their encoded text.
struct ProjectRequest {
    QString sourceId;
    /// Null without a link.
    Json link;
    std::optional<Json> selection;
    QString look;
    bool photoConsent = false;
    qint64 budget = 0;
    Json brief;
    bool dataConsent = false;
    bool publicSharingConsent = false;
    Json sharing;

    Json body() const;
};

} // namespace sv
