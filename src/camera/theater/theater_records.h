#pragma once

#include "base/json.h"

#include <optional>

namespace sv {

/// What the theater keeps of one film between visits, under `theaterDraftKey`.
struct TheaterDraft {
    std::optional<QString> approvedSource;
    std::optional<QString> requestId;
    std::optional<QString> photo;
    QString templateId;
    int seconds = 10;
    /// As typed; the request carries it trimmed.
    QString caption;
    /// The body of the last film request sent, kept after its job is held, while the service no longer knew
    /// it, so that the same film asked for again goes under the same request id. Stored last, when set.
    std::optional<Json> request = {};

    /// The fields in their stored order.
    Json toJson() const;
    /// A draft that holds no request id as a text is not one to resume: nothing of it is used.
    static std::optional<TheaterDraft> resumable(const Json& stored);
    /// The kept request of any stored draft, resumable or not.
    static std::optional<Json> keptRequest(const Json& stored);
};

/// Whether two film requests ask for the same film: equal but for their request ids.
bool isSameFilmRequest(const Json& one, const Json& other);

inline constexpr auto theaterHistoryKey = "templateH3HistoryV1";
inline constexpr auto theaterDefaultCaption = "MY NEXT STAGE";
/// Of a photo that may star in a film.
inline constexpr qint64 theaterPhotoLimit = 6 * 1024 * 1024;

/// "templateH3DraftV1", or "templateH3Result:" and the approved asset id the page was opened with.
QString theaterDraftKey(const QString& openedWithApprovedSource);

/// A packaged or published picture of the stage, rather than a photo of the member's.
bool isStageReference(const QString& reference);

/// "completed", "failed" and "canceled" end a template film; every other status still runs.
bool isEndedTemplateFilm(const Json& job);

/// The history with a completed film added at its end, unless an object of the same "id" is listed.
/// Elements that are not objects stay where they are.
Json withFinishedTemplateFilm(Json history, const Json& job);

/// The films of the history that can be shown, newest first.
QList<Json> shownTemplateFilms(const Json& history);

/// The temporary file of a finished film: "template-film-", the asset id with every character other than
/// A–Z, a–z, 0–9, "_" and "-" replaced by "_", and ".mp4".
QString templateFilmFileName(const QString& assetId);

} // namespace sv
