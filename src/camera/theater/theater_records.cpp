/*
 * Turns the theater's draft and film history into stored JSON and back, and holds the small rules
 * on jobs, photo references and file names that go with them. A draft is written whole by `toJson`
 * and read by `resumable`, which gives nothing without a request id, while `keptRequest` reads the
 * last request body on its own. The functions keep no state and work on the values passed in.
 */
#include "camera/theater/theater_records.h"

namespace sv {
namespace {

Json textOrNull(const std::optional<QString>& text) {
    return text ? Json(text->toStdString()) : Json(nullptr);
}

} // namespace

Json TheaterDraft::toJson() const {
    Json stored = {{"approvedSource", textOrNull(approvedSource)},
                   {"requestId", textOrNull(requestId)},
                   {"photo", textOrNull(photo)},
                   {"template", templateId.toStdString()},
                   {"seconds", seconds},
                   {"caption", caption.toStdString()}};
    // The other keys are written even when unset, as null, but "request" is left out altogether.
    if (request)
        stored["request"] = *request;
    return stored;
}

std::optional<Json> TheaterDraft::keptRequest(const Json& stored) {
    const Json request = valueAt(stored, "request");
    if (!request.is_object() || !valueAt(request, "requestId").is_string())
        return std::nullopt;
    return request;
}

// Works on copies, since the ids are erased before comparing. Values that are not objects are
// never the same film, even when equal; two bodies that differ in "seconds" are different films.
bool isSameFilmRequest(const Json& one, const Json& other) {
    Json a = one;
    Json b = other;
    if (!a.is_object() || !b.is_object())
        return false;
    a.erase("requestId");
    b.erase("requestId");
    return a == b;
}

std::optional<TheaterDraft> TheaterDraft::resumable(const Json& stored) {
    if (!stored.is_object() || !valueAt(stored, "requestId").is_string())
        return std::nullopt;
    TheaterDraft draft;
    draft.requestId = textAt(stored, "requestId");
    draft.approvedSource = optionalText(valueAt(stored, "approvedSource"));
    draft.photo = optionalText(valueAt(stored, "photo"));
    draft.templateId = textAt(stored, "template");
    draft.seconds = static_cast<int>(integerAt(stored, "seconds").value_or(10));
    // A stored empty caption is a text and stays empty; the default steps in only when no text is
    // stored.
    draft.caption =
        valueAt(stored, "caption").is_string() ? textAt(stored, "caption") : theaterDefaultCaption;
    draft.request = keptRequest(stored);
    return draft;
}

QString theaterDraftKey(const QString& openedWithApprovedSource) {
    return openedWithApprovedSource.isEmpty() ? QString("templateH3DraftV1")
                                              : "templateH3Result:" + openedWithApprovedSource;
}

bool isStageReference(const QString& reference) {
    return reference.startsWith("assets/") || reference.startsWith("https://");
}

bool isEndedTemplateFilm(const Json& job) {
    const QString status = textAt(job, "status");
    return status == "completed" || status == "failed" || status == "canceled";
}

Json withFinishedTemplateFilm(Json history, const Json& job) {
    if (!history.is_array())
        history = Json::array();
    // A film already listed under the same id keeps its old entry, so adding the same job twice
    // changes nothing.
    for (const Json& entry : history) {
        if (entry.is_object() && valueAt(entry, "id") == valueAt(job, "id"))
            return history;
    }
    history.push_back(job);
    return history;
}

QList<Json> shownTemplateFilms(const Json& history) {
    QList<Json> films;
    if (!history.is_array())
        return films;
    // New films are appended at the end, so walking backwards gives the newest first.
    for (auto entry = history.rbegin(); entry != history.rend(); ++entry) {
        if (entry->is_object())
            films.push_back(*entry);
    }
    return films;
}

// For example, "a/b.c" becomes "template-film-a_b_c.mp4": no slash or dot of the id reaches the
// file name.
QString templateFilmFileName(const QString& assetId) {
    QString name = assetId;
    for (QChar& c : name) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-';
        if (!plain)
            c = '_';
    }
    return "template-film-" + name + ".mp4";
}

} // namespace sv
