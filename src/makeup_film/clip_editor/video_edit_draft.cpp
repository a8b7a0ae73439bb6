/*
 * Turns the stored JSON of an editing draft into a struct within its limits and back, and works
 * out the longest window, the edit job to offer and the captions for a moment. The functions keep
 * no state and touch no store: callers pass in JSON and write back what they get.
 */
#include "makeup_film/clip_editor/video_edit_draft.h"

#include <cmath>

namespace sv {

VideoEditDraft VideoEditDraft::from(const Json& stored) {
    VideoEditDraft draft;
    if (!stored.is_object())
        return draft;
    draft.prompt = textAt(stored, "prompt");
    draft.sourceFile = optionalText(valueAt(stored, "sourceFile"));
    // The inner clamp brings huge numbers into int range before the cast. So 7.9 gives 7, 2 gives
    // 4 and 60 gives 10.
    if (const auto seconds = numberAt(stored, "seconds"))
        draft.seconds = std::clamp(static_cast<int>(std::trunc(std::clamp(*seconds, -1e6, 1e6))), 4, 10);
    draft.startSeconds = numberAt(stored, "startSeconds").value_or(0);
    // Only a stored false turns the sound off.
    draft.preserveAudio = valueAt(stored, "preserveAudio") != Json(false);
    for (const Json& caption : listAt(stored, "captions")) {
        if (caption.is_object())
            draft.captions.push_back(caption);
    }
    return draft;
}

Json VideoEditDraft::mergedInto(Json stored) const {
    if (!stored.is_object())
        stored = Json::object();
    stored["version"] = "film-local-draft-v1";
    stored["sourceFile"] = sourceFile ? Json(sourceFile->toStdString()) : Json(nullptr);
    stored["prompt"] = prompt.toStdString();
    stored["startSeconds"] = startSeconds;
    stored["seconds"] = seconds;
    stored["preserveAudio"] = preserveAudio;
    stored["captions"] = captions;
    return stored;
}

int longestEditWindow(double duration) {
    // A 7.8 second clip gives 7 and a 30 second clip 10, but 2.5 still gives 4, so callers must
    // refuse clips that are too short.
    return std::clamp(static_cast<int>(std::floor(std::clamp(duration, 0.0, 1e6))), 4, 10);
}

std::optional<Json> restoreVideoEditJob(const Json& state, const QString& owner) {
    const Json& pending = valueAt(state, "videoEditPending");
    const Json& last = valueAt(state, "videoEditLastJob");
    if (!pending.is_object())
        return last.is_object() ? std::optional<Json>(last) : std::nullopt;
    const Json& requestId = valueAt(pending, "requestId");
    if (textAt(pending, "owner") != owner || !valueAt(pending, "owner").is_string() ||
        !requestId.is_string() || requestId.get<std::string>().empty())
        return std::nullopt;
    const Json& job = valueAt(pending, "job");
    // The job inside the pending entry wins; the last job stands in only when it answers the same
    // request.
    if (job.is_object() && valueAt(job, "requestId") == requestId)
        return job;
    if (last.is_object() && valueAt(last, "requestId") == requestId)
        return last;
    return std::nullopt;
}

QString captionsAt(const Json& captions, double t) {
    QStringList shown;
    for (const Json& caption : captions) {
        const auto start = numberAt(caption, "start");
        const auto end = numberAt(caption, "end");
        // The end is exclusive: with captions at 0–2 and 2–4, only the second shows at t = 2.
        if (start && end && *start <= t && t < *end)
            shown << textAt(caption, "text");
    }
    return shown.join('\n');
}

} // namespace sv
