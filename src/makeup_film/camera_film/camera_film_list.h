#pragma once

#include "base/json.h"

#include <QStringList>

namespace sv {

/// What the member chose for one camera film, and the still that it starts from.
struct CameraFilmChoice {
    QString scene;
    int camera = 1;
    QString sourceId;
    QString stillJobId;
    QString engine = "auto";
    QString motion = "basic";
    int seconds = 10;
    /// Only for the motion "cover".
    QString referenceId;
};

/// The store key of one account's films of one scene.
std::string cameraFilmsKey(const QString& memberId, const QString& scene);

/// The body of the create request, in the service's order.
Json cameraFilmRequest(const QString& requestId, const CameraFilmChoice& choice);
/// The list entry that stands for a request before the service has answered it.
Json cameraFilmEntry(const Json& request);

/// The stored list: its objects, newest first.
Json readCameraFilms(const Json& stored);

/// `films` with `changed` put in place of the entry with its "id", or first when there is none. Every
/// other entry stays: two panels of one scene may write the same list, and neither may lose the other's.
Json mergeCameraFilm(Json films, const Json& changed);

/// An answer merged over its entry. Throws `StateError` "invalid_result" when it is no object, or when its
/// still or camera differ.
Json mergeCameraFilmAnswer(const Json& entry, const Json& answer);

/// An entry of the same request as `choice` that has not ended yet, which a second request would double.
bool hasOpenCameraFilm(const Json& films, const CameraFilmChoice& choice);

/// "ready", "submitting", "processing" or "unknown": the service is asked again.
bool isPendingCameraFilm(const Json& entry);

/// The first `limit` entries whose "expires" has not passed.
QList<Json> shownCameraFilms(const Json& films, qint64 nowMs, int limit = 10);

} // namespace sv
