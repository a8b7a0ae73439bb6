/*
 * Sorts job records by their status text and keeps a sent body beside its answer.
 */
#include "practice/analysis/analysis_job.h"

namespace sv::analysis {

bool isRunning(const Json& record) {
    const QString status = textAt(record, "status");
    return status == u"queued" || status == u"processing" || status == u"submitting" || status == u"polling";
}

bool isUnconfirmed(const Json& record) {
    return textAt(record, "status") == u"unconfirmed";
}

// An answer that is no object is dropped for an empty one; a "body" already there is replaced.
Json withBody(Json answer, const Json& body) {
    if (!answer.is_object())
        answer = Json::object();
    answer["body"] = body;
    return answer;
}

} // namespace sv::analysis
