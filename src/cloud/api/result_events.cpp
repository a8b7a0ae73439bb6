/*
 * Finds the finished images and films in an answer and passes answers on to the account's
 * observer. A table says, by path, which state counts as finished and which key holds the id;
 * beauty projects have a reader of their own. All finds go through one collector, which drops
 * malformed ids and merges repeated ones.
 */
#include "cloud/api/result_events.h"

#include "cloud/api/ids.h"

#include <QHash>

namespace sv {
namespace {

struct Report {
    const char* pathPrefix;
    const char* stateKey;
    const char* finished;
    const char* idKey;
    const char* kind;
};

// Named apart from the table because a sequence's steps are read by the same rule as the sequence
// itself.
constexpr Report tasteSequence{"/v1/taste/sequences", "state", "succeeded", "resultAssetId", "image"};
constexpr Report reports[] = {
    {"/v1/identity-makeovers/", "state", "completed", "assetId", "image"},
    {"/v1/taste/jobs", "state", "succeeded", "resultAssetId", "image"},
    tasteSequence,
    {"/v1/camera-films/", "state", "completed", "assetId", "video"},
    {"/v1/template-films/jobs", "status", "completed", "assetId", "video"},
    {"/v1/beauty/makeup-film/", "state", "completed", "master", "video"},
};

// A project may report many operations: each id is found again through an index, not a search.
struct Found {
    std::vector<CompletedMedia> media;
    // Maps an id to its position in `media`, which keeps the order of first sight.
    QHash<QString, std::size_t> at;
};

// For a repeated id the last kind wins and the position stays: an id added as "image" and then as
// "video" gives one entry, a video.
void add(Found& found, const QString& id, const QString& kind) {
    if (!isServiceId(id))
        return;
    if (const auto known = found.at.constFind(id); known != found.at.cend()) {
        found.media[*known].kind = kind;
    } else {
        found.at.insert(id, found.media.size());
        found.media.push_back({id, kind});
    }
}

void addReported(Found& found, const Report& report, const Json& record) {
    if (textAt(record, report.stateKey) == report.finished)
        add(found, textAt(record, report.idKey), report.kind);
}

void addProject(Found& found, const Json& project) {
    static const QStringList finished{"review", "completed", "succeeded", "accepted"};
    static const QStringList images{"candidate", "correction", "image"};
    static const QStringList films{"film", "video", "voice"};
    for (const Json& operation : objectAt(project, "operations")) {
        const QString kind = textAt(operation, "kind");
        if (finished.contains(textAt(operation, "state")) && (images.contains(kind) || films.contains(kind)))
            add(found, textAt(operation, "assetId"), images.contains(kind) ? "image" : "video");
    }
    // Read after the operations, so an asset named here ends up as a video whatever its operation
    // said.
    for (const char* key : {"master", "filmAsset", "voicedAsset"})
        add(found, textAt(project, key), "video");
}

} // namespace

std::vector<CompletedMedia> completedMedia(const QString& path, const Json& answer) {
    Found found;
    for (const Report& report : reports) {
        if (path.startsWith(report.pathPrefix))
            addReported(found, report, answer);
    }
    if (path.startsWith(tasteSequence.pathPrefix)) {
        for (const Json& step : listAt(answer, "steps"))
            addReported(found, tasteSequence, step);
    }
    if (path.startsWith("/v1/beauty/projects"))
        addProject(found, answer);
    return std::move(found.media);
}

Task<> GeneratedResultEvents::emitAnswer(QString accountAtStart, QString path, Json answer) const {
    // A copy of the pointer keeps the observer alive through the wait, even if another is
    // installed meanwhile.
    const std::shared_ptr<const Observer> observe = observer;
    if (accountAtStart.isEmpty() || accountAtStart != account() || !observe)
        co_return;
    try {
        co_await (*observe)(accountAtStart, path, std::move(answer));
    } catch (...) {
        // The member has paid for this answer: trouble in the vault must not cost it.
    }
}

} // namespace sv
