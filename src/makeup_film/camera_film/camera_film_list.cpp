/*
 * Keeps the list of a member's camera films as plain JSON, without storing or sending anything
 * itself. A choice becomes a request, the request becomes a provisional entry, and the service's
 * answers are merged over that entry, which is then put back into the list by its id.
 */
#include "makeup_film/camera_film/camera_film_list.h"

#include "base/errors.h"

namespace sv {
namespace {

// States that are asked about again. "attention" is left out, so it is not polled, yet
// hasOpenCameraFilm still counts it as open.
const QStringList pendingStates = {"ready", "submitting", "processing", "unknown"};

} // namespace

std::string cameraFilmsKey(const QString& memberId, const QString& scene) {
    return QString("cameraFilmsV1:" + memberId + ":" + scene).toStdString();
}

Json cameraFilmRequest(const QString& requestId, const CameraFilmChoice& choice) {
    Json request = {
        {"requestId", requestId},  {"sourceId", choice.sourceId}, {"stillJobId", choice.stillJobId},
        {"scene", choice.scene},   {"camera", choice.camera},     {"engine", choice.engine},
        {"motion", choice.motion}, {"seconds", choice.seconds},   {"consent", true}};
    // The key is absent for other motions, and hasOpenCameraFilm relies on that absence when it
    // compares entries.
    if (choice.motion == "cover")
        request["referenceId"] = choice.referenceId;
    return request;
}

Json cameraFilmEntry(const Json& request) {
    Json entry = {{"id", request["requestId"]}};
    // The request's keys are copied to the top level, where the functions below compare them. The
    // whole request is kept as well, so that it can be sent again under the same id.
    assignKeys(entry, request);
    entry["state"] = "unknown";
    entry["request"] = request;
    return entry;
}

Json readCameraFilms(const Json& stored) {
    Json films = Json::array();
    // Anything but an array, such as the null of a first use, reads as an empty list.
    if (stored.is_array()) {
        for (const Json& entry : stored) {
            if (entry.is_object())
                films.push_back(entry);
        }
    }
    return films;
}

Json mergeCameraFilm(Json films, const Json& changed) {
    films = readCameraFilms(films);
    for (Json& entry : films) {
        if (valueAt(entry, "id") == valueAt(changed, "id")) {
            entry = changed;
            return films;
        }
    }
    films.insert(films.begin(), changed);
    return films;
}

Json mergeCameraFilmAnswer(const Json& entry, const Json& answer) {
    // Checked before merging, so an answer about another still or camera never alters the entry.
    // Keys that the answer lacks, such as "request", survive the merge.
    if (!answer.is_object() || valueAt(answer, "sourceId") != valueAt(entry, "sourceId") ||
        valueAt(answer, "camera") != valueAt(entry, "camera"))
        throw StateError("invalid_result");
    Json merged = entry;
    assignKeys(merged, answer);
    return merged;
}

// The engine is not compared: a pending film on "auto" also blocks the same choice on "wan".
bool hasOpenCameraFilm(const Json& films, const CameraFilmChoice& choice) {
    for (const Json& entry : films) {
        const bool sameReference = choice.motion == "cover"
                                       ? valueAt(entry, "referenceId") == Json(choice.referenceId)
                                       : !entry.contains("referenceId");
        const QString state = textAt(entry, "state");
        if (valueAt(entry, "sourceId") == Json(choice.sourceId) &&
            valueAt(entry, "camera") == Json(choice.camera) &&
            valueAt(entry, "scene") == Json(choice.scene) &&
            valueAt(entry, "motion") == Json(choice.motion) &&
            valueAt(entry, "seconds") == Json(choice.seconds) && sameReference &&
            (pendingStates.contains(state) || state == "attention"))
            return true;
    }
    return false;
}

bool isPendingCameraFilm(const Json& entry) {
    return pendingStates.contains(textAt(entry, "state"));
}

QList<Json> shownCameraFilms(const Json& films, qint64 nowMs, int limit) {
    QList<Json> shown;
    for (const Json& entry : films) {
        if (shown.size() >= limit)
            break;
        // An entry without an expiry stays, and one that expires exactly now is dropped. Dropped
        // entries use up no place: with limit 2 and now 1000, expiries 1000, 2000, none and 3000
        // show the second and third.
        const std::optional<double> expires = numberAt(entry, "expires");
        if (!expires || *expires > double(nowMs))
            shown << entry;
    }
    return shown;
}

} // namespace sv
