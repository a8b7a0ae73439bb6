// Finished films: one download a job at a time, verified, then kept in the member's archive.
#include "base/async/background.h"
#include "base/files.h"
#include "base/partial_files.h"
#include "cloud/api/cloud_api.h"
#include "core/store/corvel_store.h"
#include "film/archive/complete_film.h"
#include "film/jobs/film_job.h"
#include "film/studio/cloud_studio_model.h"
#include "film/studio/completed_film_model.h"
#include "routes/video_routes.h"

#include <QDir>
#include <QFileInfo>

namespace sv {
namespace {

// The check runs in the background, with its own copy of the path, so that reading a film does not
// hold up the page.
Task<bool> isComplete(QString path) {
    co_return co_await inBackground([path] { return film::isCompleteFilm(path); });
}

} // namespace

Task<QString> CloudStudioModel::resultFile(QString jobId) {
    if (!isMember())
        throw CloudFailure(translatable("회원 로그인 후 영상을 열어 주세요."));
    // Checked before joining a download, since a shared one may have been started by an earlier
    // call.
    archive().checkOwner();
    // Whoever asks while the film downloads shares that download; a later call finds the file in place.
    co_return co_await downloads_.run(jobId, [this, jobId] { return fetch(jobId); });
}

// Tries three sources in order: the archive's own file, a take that was saved from the same job,
// and last the service. The owner is checked again after waits, because the member may change
// during any of them.
Task<QString> CloudStudioModel::fetch(QString jobId) {
    const film::FilmArchive owner = archive();
    const QString target = owner.file(jobId);
    if (co_await isComplete(target)) {
        owner.checkOwner();
        co_return target;
    }
    for (const Json& take : store().takes()) {
        if (!take.is_object() || textAt(objectAt(take, "settings"), "cloudJobId") != jobId ||
            !valueAt(take, "file").is_string())
            continue;
        QString kept;
        try {
            // A take whose file name the archive refuses is passed over, so one bad entry does not
            // stop the search.
            kept = owner.pathFor(textAt(take, "file"));
        } catch (const FormatError&) {
            continue;
        }
        // The target itself was found incomplete above, so a take that points to it is not tried
        // again.
        if (kept != target && co_await isComplete(kept)) {
            owner.checkOwner();
            co_await inBackground([kept, target] { copyFileAtomically(kept, target); });
            owner.checkOwner();
            co_return target;
        }
    }
    // The request id gives each attempt its own partial file, so two attempts for one job do not
    // write to the same one.
    const QString partial = owner.pathFor("cloud-" + jobId + "-" + CloudApi::requestId() + ".partial");
    const PartialClaim claim(partial);
    try {
        co_await cloud().download(jobId, partial);
        owner.checkOwner();
        // The film is checked under its partial name, so an incomplete download never takes the
        // target's place.
        if (!co_await isComplete(partial))
            throw CloudFailure(
                translatable("완전한 영상 파일을 받지 못했습니다. 저장을 다시 시도해 주세요."));
        owner.checkOwner();
        // Replaces a file of the same name whose bytes were not a whole film.
        co_await inBackground([partial, target] { moveIntoPlace(partial, target); });
    } catch (...) {
        // Runs for every exception, including a change of owner, so a failed attempt leaves no
        // partial file behind.
        removeFile(partial);
        throw;
    }
    removeFile(partial);
    co_return target;
}

Task<> CloudStudioModel::archiveCompleted() {
    // A second call can leave at once: the running one searches jobs_ anew for each film and so
    // finds those added meanwhile.
    if (archiving_)
        co_return;
    archiving_ = true;
    const QString uid = memberId();
    bool anyFailed = false;
    QSet<QString> tried;
    try {
        for (;;) {
            // Starts from the beginning each time, because jobs_ may have been replaced during a
            // wait. The tried set ends the loop: a film just handled may still lack localSaved in
            // the list and would otherwise be picked again without end.
            const auto candidate = std::find_if(jobs_.begin(), jobs_.end(), [&](const Json& job) {
                return film::hasFilm(job) && !isTrueAt(job, "localSaved") &&
                       !tried.contains(textAt(job, "id"));
            });
            if (candidate == jobs_.end())
                break;
            // A copy: the list changes while the film is fetched and recorded.
            const Json job = *candidate; // NOLINT(performance-unnecessary-copy-initialization)
            const QString id = textAt(job, "id");
            tried.insert(id);
            const film::FilmArchive owner = archive();
            owner.checkOwner();
            try {
                co_await resultFile(id);
                co_await owner.record(job);
                owed_.keep(id);
            } catch (const Failure& failure) {
                // A change of owner throws from here to the outer handler and ends the whole run,
                // while an ordinary failure is noted and the next film is tried.
                owner.checkOwner();
                // Asked for again at the next poll, unless asking again brings the same.
                owed_.fetchFailed(id, failure);
                anyFailed = true;
            }
        }
        if (isOwner(uid)) {
            const Json archived = co_await archive().availableJobs();
            if (isOwner(uid)) {
                // Merging the archive's list again brings in the films recorded by this run.
                jobs_ = film::mergeJobs(jobs_, archived);
                // A film that this computer could not save is kept once it can, without a press.
                archiveNotice_ = owed_.savingLine(
                    anyFailed
                        ? translatable(
                              "일부 영상 보관을 완료하지 못했습니다. 해당 영상의 저장을 다시 눌러 주세요.")
                        : QString());
                emit changed();
            }
        }
    } catch (const Failure&) {
        if (isOwner(uid)) {
            archiveNotice_ =
                translatable("영상 보관을 완료하지 못했습니다. 연결 후 저장을 다시 눌러 주세요.");
            emit changed();
        }
    }
    // Reached after success and after a handled failure, so that the next refresh can archive
    // again.
    archiving_ = false;
}

void CloudStudioModel::save(const QString& jobId, bool openPlayer) {
    launch(busy_.run([this, jobId, openPlayer] { return saveResult(jobId, openPlayer); }));
}

Task<> CloudStudioModel::saveResult(QString jobId, bool openPlayer) {
    // Copied before the download, since a refresh may replace the list while it runs; record()
    // below needs the job as it was when the save began.
    const Json job = jobById(jobId);
    if (!isMember())
        throw CloudFailure(translatable("로그인 후 영상을 열어 주세요."));
    const QString file = co_await resultFile(jobId);
    const film::FilmArchive owner = archive();
    owner.checkOwner();
    // Recorded only after resultFile() has returned a complete film, so the archive gets no entry
    // for a failed download.
    co_await owner.record(job);
    const Json archived = co_await owner.availableJobs();
    owner.checkOwner();
    jobs_ = film::mergeJobs(jobs_, archived);
    archiveNotice_.clear();
    emit changed();
    if (openPlayer) {
        // busy_ stays occupied while this waits for the player page, so the poll skips its turns
        // until then.
        co_await open(VideoPageRoute{.file = file, .title = "MY FILM", .exportable = true, .finished = true});
        if (isCurrent())
            emit changed();
    } else {
        // Fixed: the studio's saving notice reads as written in every language
        notify({.text = "MY FILMS에 저장했습니다.", .duration = 4s});
    }
}

ScreenModel* CloudStudioModel::previewOf(const QString& jobId) {
    // Looking up a new id inserts a null entry, which is then filled; later calls return the same
    // model, so redrawing the cards does not fetch the film again.
    auto& preview = previews_[jobId];
    if (!preview)
        preview = embedModel<CompletedFilmModel>("Film.CompletedFilmPreview", this, jobId);
    return preview;
}

} // namespace sv
