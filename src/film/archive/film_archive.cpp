/*
 * Lists a member's finished films in the account's store and ties each to a take. A film's file
 * must already lie at the path `file` gives; `record` then checks it in the background and writes
 * list entry and take in one store change, and `jobs` and `availableJobs` read that list back. The
 * member may change while a coroutine is suspended, so `checkOwner` runs again after each
 * background check and inside the change.
 */
#include "film/archive/film_archive.h"

#include "base/async/background.h"
#include "base/errors.h"
#include "core/language/tr.h"
#include "core/store/corvel_store.h"
#include "film/archive/complete_film.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace sv::film {
namespace {

// The URL form of Base64 has no slash, so any owner gives a single folder name: "ab" becomes
// "user-YWI".
QString ownerFolderName(const QString& owner) {
    return "user-" + QString::fromLatin1(owner.toUtf8().toBase64(QByteArray::Base64UrlEncoding |
                                                                 QByteArray::OmitTrailingEquals));
}

/// A take that links the job's film.
bool linksJob(const Json& take, const QString& jobId) {
    return take.is_object() && textAt(objectAt(take, "settings"), "cloudJobId") == jobId;
}

// Copies only chosen fields and sets the status itself. `jobs` later selects by "localOwner", and
// `mergeJobs` recognises an archived film by "localSaved".
Json savedEntry(const Json& job, const QString& owner) {
    Json entry{{"id", valueAt(job, "id")},
               {"task", valueAt(job, "task")},
               {"status", "succeeded"},
               {"outputMime", "video/mp4"}};
    for (const char* key : {"field", "seconds", "created", "createdAt", "aiApplied"})
        entry[key] = valueAt(job, key);
    entry["localOwner"] = owner;
    entry["localSaved"] = true;
    return entry;
}

Json newTake(const Json& job, const QString& jobId, const QString& fileName) {
    // Prefers "createdAt", then "created", then the local time now.
    QString created = textAt(job, "createdAt", textAt(job, "created"));
    if (created.isEmpty())
        created = QDateTime::currentDateTime().toString(Qt::ISODate);
    return {{"id", "cloud-" + jobId},
            {"file", fileName},
            {"created", created},
            {"settings",
             {{"kind", "processed"},
              {"cloudJobId", jobId},
              {"aiApplied", valueAt(job, "aiApplied")},
              {"engine", "cloud-ai-original"},
              {"creationPlan", {{"field", valueAt(job, "field")}, {"seconds", valueAt(job, "seconds")}}}}}};
}

} // namespace

bool isFilmJobId(const QString& id) {
    static const QRegularExpression pattern("^[A-Za-z0-9_-]{1,100}$");
    return pattern.match(id).hasMatch();
}

FilmArchive::FilmArchive(std::shared_ptr<CorvelStore> store, QString owner, std::function<bool()> isCurrent)
    : store_(std::move(store)), owner_(std::move(owner)), isCurrent_(std::move(isCurrent)) {}

void FilmArchive::checkOwner() const {
    // Empty segments are skipped, so a trailing slash on the folder does not hide its last name.
    // An empty owner is refused even where the folder is named "user-".
    const QStringList segments = QDir::fromNativeSeparators(store_->folder()).split('/', Qt::SkipEmptyParts);
    const bool sameFolder = !segments.isEmpty() && segments.last() == ownerFolderName(owner_);
    if (!sameFolder || owner_.isEmpty() || !isCurrent_())
        throw StateError(translatable("계정이 변경되었습니다. 현재 계정에서 다시 열어 주세요."));
    (void)store_->pathFor("cloud-film-session-check"); // throws once the store is no longer the account's
}

QString FilmArchive::file(const QString& jobId) const {
    checkOwner();
    if (!isFilmJobId(jobId))
        throw FormatError(translatable("잘못된 영상 식별자입니다."));
    return store_->pathFor("cloud-" + jobId + ".mp4");
}

QString FilmArchive::pathFor(const QString& name) const {
    checkOwner();
    return store_->pathFor(name);
}

Json FilmArchive::jobs() const {
    checkOwner();
    Json owned = Json::array();
    for (const Json& entry : listAt(*store_->data(), savedFilmsKey)) {
        if (entry.is_object() && textAt(entry, "localOwner") == owner_ && valueAt(entry, "id").is_string())
            owned.push_back(entry);
    }
    return owned;
}

Task<Json> FilmArchive::availableJobs() const {
    Json available = Json::array();
    // The loop walks its own copy of the entries, so a store change during a wait cannot disturb
    // it.
    for (const Json& entry : jobs()) {
        QString path;
        try {
            // A malformed id costs only its own entry; the `StateError` of a changed account still
            // ends the whole listing.
            path = file(textAt(entry, "id"));
        } catch (const FormatError&) {
            continue;
        }
        if (co_await inBackground([path] { return isCompleteFilm(path); }))
            available.push_back(entry);
        checkOwner();
    }
    co_return available;
}

Task<> FilmArchive::record(Json job) const {
    const QString jobId = textAt(job, "id");
    const QString path = file(jobId);
    if (!co_await inBackground([path] { return isCompleteFilm(path); }))
        throw FileError(translatable("저장된 영상을 확인하지 못했습니다."));
    checkOwner();

    const Json entry = savedEntry(job, owner_);
    const QString fileName = QFileInfo(path).fileName();
    // Whether a linked take's file is missing is asked before the change, which runs on the UI thread.
    QSet<QString> missing;
    for (const Json& take : listAt(*store_->data(), "takes")) {
        if (linksJob(take, jobId) && valueAt(take, "file").is_string()) {
            const QString name = textAt(take, "file");
            try {
                // Only names found missing here may be replaced below. A take given another file
                // in the meantime is not in the set and keeps it.
                if (!QFileInfo::exists(store_->pathFor(name)))
                    missing.insert(name);
            } catch (const FormatError&) {
                missing.insert(name);
            }
        }
    }
    // The change captures `this`, so the archive must live until the change is done.
    co_await store_->change([this, entry, jobId, fileName, missing, job](Json& state) {
        checkOwner();
        // The new entry goes first and earlier ones with its id drop out: recording A over [B, A]
        // gives [A, B].
        Json saved = Json::array({entry});
        for (const Json& earlier : listAt(state, savedFilmsKey)) {
            if (!(earlier.is_object() && textAt(earlier, "id") == jobId))
                saved.push_back(earlier);
        }
        state[savedFilmsKey] = std::move(saved);

        Json& takes = state["takes"];
        if (!takes.is_array())
            takes = Json::array();
        const auto linked =
            std::find_if(takes.begin(), takes.end(), [&](const Json& take) { return linksJob(take, jobId); });
        // Without a linked take a new one goes to the front. A linked take is pointed at the
        // archive file only if its own file was missing; otherwise it stays as it is.
        if (linked == takes.end())
            takes.insert(takes.begin(), newTake(job, jobId, fileName));
        else if (valueAt(*linked, "file").is_string() && missing.contains(textAt(*linked, "file")))
            (*linked)["file"] = fileName;
    });
}

} // namespace sv::film
