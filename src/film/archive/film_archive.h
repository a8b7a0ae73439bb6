#pragma once

#include "base/async/task.h"
#include "base/json.h"

#include <functional>

namespace sv {
class CorvelStore;
}

namespace sv::film {

/// The films of one member, kept in the account's folder as "cloud-<job id>.mp4" and listed newest first in
/// "cloudSavedJobs", so that they can be played after the service has let them go. Made afresh whenever it is
/// needed; every operation first checks that its owner is still the shown member.
class FilmArchive {
public:
    FilmArchive(std::shared_ptr<CorvelStore> store, QString owner, std::function<bool()> isCurrent);

    /// Throws `StateError` unless the store's folder is the owner's, the owner is still current and the store
    /// still belongs to the signed-in account.
    void checkOwner() const;
    /// The archive file of a job. Throws `FormatError` for an id that is not 1 to 100 of [A-Za-z0-9_-].
    QString file(const QString& jobId) const;
    /// A name in the account's folder, such as a take's "file".
    QString pathFor(const QString& name) const;
    /// The owner's entries.
    Json jobs() const;
    /// Those of them whose file is a complete film.
    Task<Json> availableJobs() const;
    /// Lists the job's film, which must be in place and complete, first, and makes sure one take links it.
    Task<> record(Json job) const;

private:
    std::shared_ptr<CorvelStore> store_;
    QString owner_;
    std::function<bool()> isCurrent_;
};

inline constexpr auto savedFilmsKey = "cloudSavedJobs";

/// Whether a job id may name files and paths.
bool isFilmJobId(const QString& id);

} // namespace sv::film
