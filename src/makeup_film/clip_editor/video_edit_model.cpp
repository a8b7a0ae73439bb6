/*
 * Drives the clip editor page: it restores the draft and any finished edit job, plays the chosen
 * window of the source clip, and writes the draft or the finished film back to the store. start()
 * reads the stored state and loads the player, and choosing a new clip goes through the same
 * loadPlayer(). Work that waits checks afterwards whether the page is closed, the member has
 * changed or a newer load has begun, since any of these can happen meanwhile. busy_ holds off
 * edits and further saves of the result while a clip is being chosen or a result saved.
 */
#include "makeup_film/clip_editor/video_edit_model.h"

#include "base/errors.h"
#include "base/files.h"
#include "base/scratch_folder.h"
#include "cloud/api/cloud_api.h"
#include "cloud/api/cloud_failure.h"
#include "core/store/concept_references.h"
#include "core/store/corvel_store.h"
#include "makeup_film/clips/own_clip.h"
#include "platform/media_picker.h"
#include "platform/platform.h"
#include "routes/creation_routes.h"
#include "routes/film_routes.h"
#include "routes/video_routes.h"
#include "ui/video/video_sources.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace sv {
namespace {

QString oneDecimal(double value) {
    return QString::number(value, 'f', 1);
}

/// A failure of the editor's own checks, whose text the member reads as it stands.
struct ClipRefusal : FormatError {
    using FormatError::FormatError;
};

} // namespace

VideoEditModel::VideoEditModel(ScreenContext context, VideoEditRoute route)
    : ScreenModel(std::move(context)), route_(std::move(route)), references_(route_.references) {}

// The references are not known yet on this way in; start() reads them from the store.
VideoEditModel::VideoEditModel(ScreenContext context, IdolFilmRoute)
    : ScreenModel(std::move(context)), fromConcepts_(true) {}

void VideoEditModel::start() {
    const auto state = store().data();
    if (fromConcepts_)
        references_ = conceptReferences(*state);
    if (!references_.is_array())
        references_ = Json::array();
    // Exactly one of the two embedded models exists, chosen once here, because the page reads both
    // as CONSTANT properties.
    if (hasReferences())
        cameraSection_ = embed(FilmCameraSectionRoute{.references = references_});
    else
        selectionButton_ = embed(ReferenceSelectionRoute{});

    draft_ = VideoEditDraft::from(valueAt(*state, videoEditDraftKey));
    pageOwner_ = memberId();
    job_ = restoreVideoEditJob(*state, pageOwner_);
    const Json& pending = valueAt(*state, "videoEditPending");
    // The request id is taken only from a pending entry of this member, even when no job could be
    // restored for it.
    if (pending.is_object() && valueAt(pending, "owner").is_string() &&
        textAt(pending, "owner") == pageOwner_ && valueAt(pending, "requestId").is_string())
        requestId_ = textAt(pending, "requestId");
    // The opener's clip counts only when it lies in the account's own folder.
    if (!route_.sourcePath.isEmpty() && !requestId_) {
        // With a request id present this is skipped, so an open request keeps the clip of the
        // stored draft. The name "x" serves only to find the account's folder, and the draft keeps
        // the bare file name, which source() turns into a path again.
        const QFileInfo given(route_.sourcePath);
        if (QDir::cleanPath(given.absolutePath()) ==
            QDir::cleanPath(QFileInfo(store().pathFor("x")).absolutePath()))
            draft_.sourceFile = given.fileName();
    }
    if (hasSource())
        launch(loadPlayer());
}

void VideoEditModel::stop() {
    // A load that is still waiting sees that its number is no longer the newest and leaves without
    // setting a player.
    ++loads_;
    // The signals are cut before the reset, as the player may live on while something else still
    // holds it.
    if (player_)
        player_->disconnect(this);
    player_.reset();
    video_.release();
}

QString VideoEditModel::guide() const {
    // A finished job comes first, even when the draft has no clip.
    if (succeeded())
        return "ready";
    return hasSource() ? "draft" : "source";
}

QString VideoEditModel::source() const {
    return draft_.sourceFile ? store().pathFor(*draft_.sourceFile) : QString();
}

bool VideoEditModel::sameOwner() const {
    // pageOwner_ is set once in start(), so this turns false as soon as another member signs in.
    return !isClosed() && memberId() == pageOwner_;
}

QVariantList VideoEditModel::lengths() const {
    QVariantList choices;
    // A 6.5 second clip offers 4, 5 and 6. Before a clip is loaded the duration is 0 and 4 is the
    // one choice.
    for (int seconds = 4; seconds <= longestEditWindow(duration_); ++seconds)
        choices.push_back(QVariantMap{{"value", seconds}, {"label", QString::number(seconds) + " s"}});
    return choices;
}

QString VideoEditModel::windowText() const {
    const QString from = oneDecimal(draft_.startSeconds);
    const QString to = oneDecimal(draft_.startSeconds + draft_.seconds);
    return koEn("편집 구간 " + from + "~" + to + "초", "Selected " + from + "–" + to + " sec");
}

double VideoEditModel::playedSeconds() const {
    // Converts the position in the file to time within the window: 12,500 ms with a start of 10
    // gives 2.5. It is negative while the player stands before the window.
    return player_ ? player_->positionMs() / 1000.0 - draft_.startSeconds : 0;
}

QString VideoEditModel::timeText() const {
    // Clamped because playback can run a little past the window's end before it is paused.
    return oneDecimal(std::clamp(playedSeconds(), 0.0, double(draft_.seconds))) + " / " +
           QString::number(draft_.seconds) + " s";
}

QString VideoEditModel::captionText() const {
    return captionsAt(draft_.captions, playedSeconds());
}

void VideoEditModel::setPrompt(const QString& prompt) {
    if (busy_ || prompt == draft_.prompt)
        return;
    // The limit counts UTF-16 units, so a character outside the basic plane uses two of the 2000.
    draft_.prompt = prompt.left(2000);
    emit changed();
}

void VideoEditModel::setPreserveAudio(bool keep) {
    if (busy_ || keep == draft_.preserveAudio)
        return;
    draft_.preserveAudio = keep;
    emit changed();
}

void VideoEditModel::moveStart(double seconds) {
    if (busy_)
        return;
    // The window must end within the clip: 20 seconds with a 6 second window allows starts up to
    // 14. The inner max keeps the upper bound from falling below zero, which std::clamp does not
    // allow.
    draft_.startSeconds = std::clamp(seconds, 0.0, std::max(0.0, duration_ - draft_.seconds));
    emit changed();
    emit positionChanged();
}

void VideoEditModel::chooseLength(int seconds) {
    if (busy_ || seconds < 4 || seconds > longestEditWindow(duration_))
        return;
    draft_.seconds = seconds;
    // A longer window can push the start back: in a 12 second clip with the start at 8, choosing 6
    // seconds moves it to 6.
    draft_.startSeconds = std::clamp(draft_.startSeconds, 0.0, std::max(0.0, duration_ - seconds));
    emit changed();
    emit positionChanged();
}

void VideoEditModel::togglePreview() {
    if (!player_)
        return;
    if (player_->isPlaying()) {
        player_->pause();
        return;
    }
    // Every preview starts at the window's start.
    player_->seekMs(static_cast<int>(std::lround(draft_.startSeconds * 1000)));
    player_->play();
}

void VideoEditModel::onVideoPosition() {
    if (isClosed() || !player_ || !player_->isPlaying())
        return;
    // The player knows nothing of the window, so the end is enforced here at the first position
    // report that reaches it. With a start of 10 and 4 seconds that is 14,000 ms.
    if (player_->positionMs() >= (draft_.startSeconds + draft_.seconds) * 1000)
        player_->pause();
    emit positionChanged();
}

Task<> VideoEditModel::loadPlayer() {
    // Each load takes a number, and after the wait below only the one that still matches loads_
    // may go on.
    const int load = ++loads_;
    if (player_)
        player_->disconnect(this);
    player_.reset();
    emit changed();
    const QString path = source();
    if (path.isEmpty()) {
        co_await video_.release();
        co_return;
    }
    // The player stays local until the clip has passed its checks, so the page never shows one for
    // a refused clip.
    const auto player = fileVideo(*this, path);
    try {
        const bool opened = co_await video_.open(player);
        // A closed page or an overtaken load ends quietly here, without a message.
        if (!opened || isClosed() || load != loads_)
            co_return;
        const double duration = player->durationMs() / 1000.0;
        if (duration < 4 || duration > 65)
            throw ClipRefusal(
                koEn("4~65초 영상을 선택해 주세요.", "Choose a video between 4 and 65 seconds."));
        duration_ = duration;
        // A stored window may not fit the clip, so the length is fitted first and the start after
        // it, since the start's limit depends on the length. A draft of 10 seconds from 9 on a
        // 12.4 second clip starts at 2.4.
        draft_.seconds = std::clamp(draft_.seconds, 4, longestEditWindow(duration));
        draft_.startSeconds = std::clamp(draft_.startSeconds, 0.0, std::max(0.0, duration - draft_.seconds));
        player_ = player;
        connect(player.get(), &VideoPlayer::positionChanged, this, &VideoEditModel::onVideoPosition);
        // Play and pause changes also refresh the time and caption texts through positionChanged.
        connect(player.get(), &VideoPlayer::changed, this, &VideoEditModel::positionChanged);
        player->seekMs(static_cast<int>(std::lround(draft_.startSeconds * 1000)));
        emit changed();
        emit positionChanged();
    } catch (const std::exception& failure) {
        // Only the newest load may release the slot; an older one failing late would otherwise
        // take away its successor's video.
        if (load == loads_)
            video_.release();
        if (!isClosed() && load == loads_) {
            const auto* refusal = dynamic_cast<const ClipRefusal*>(&failure);
            // Only the editor's own refusals are shown word for word; other errors get a general
            // sentence.
            message_ = refusal ? refusal->message()
                               : koEn("원본 영상을 열지 못했습니다. 다시 선택해 주세요.",
                                      "Could not open the original video. Choose it again.");
            emit changed();
        }
    }
}

Task<> VideoEditModel::chooseVideo() {
    if (busy_)
        co_return;
    // Set before the picker opens, so a second tap returns above and the setters ignore edits
    // until the new clip is in place.
    busy_ = true;
    message_.clear();
    emit changed();
    try {
        const auto picked = co_await pickVideo(platform());
        if (picked && !isClosed()) {
            // Name and size are checked first because they need no decoding. Closing the picker
            // without a choice skips all this and leaves the draft as it was.
            if (!isOwnClipName(*picked) || QFileInfo(*picked).size() > ownClipLimit)
                throw ClipRefusal(koEn("12MB 이하 MP4·MOV 영상을 선택해 주세요.",
                                       "Choose an MP4 or MOV video up to 12 MB."));
            // The length is probed before the import, so a refused clip never ends up among the
            // takes.
            const double duration = co_await probeClipSeconds(*this, *picked);
            if (duration < 4 || duration > 65)
                throw ClipRefusal(
                    koEn("4~65초 영상을 선택해 주세요.", "Choose a video between 4 and 65 seconds."));
            const Json take = co_await store().importTake(
                *picked, {{"kind", "imported"}, {"engine", "original-video"}, {"videoEditSource", true}});
            if (!isClosed()) {
                // The draft changes only once the import has succeeded, so an earlier failure
                // leaves the previous clip selected. The old window means nothing in a new clip,
                // so it restarts at 0 with the longest length.
                draft_.sourceFile = textAt(take, "file");
                draft_.startSeconds = 0;
                draft_.seconds = longestEditWindow(duration);
                co_await loadPlayer();
                // Saved after the load, which may still adjust the window. loadPlayer() handles
                // its own failures, so the draft is saved even when the player did not open.
                co_await saveDraft(false);
            }
        }
    } catch (const std::exception& failure) {
        if (!isClosed()) {
            const auto* refusal = dynamic_cast<const ClipRefusal*>(&failure);
            message_ = refusal ? refusal->message()
                               : koEn("영상을 불러오지 못했습니다. 원본은 유지됩니다.",
                                      "Could not load the video. Your original is unchanged.");
        }
    }
    if (!isClosed()) {
        busy_ = false;
        emit changed();
    }
}

Task<> VideoEditModel::saveDraft(bool showMessage) {
    if (!sameOwner())
        co_return;
    // A copy is written, so edits made while the store is working do not change what is being
    // saved.
    const VideoEditDraft draft = draft_;
    co_await store().change([draft](Json& state) {
        // Merging into the entry as it stands at this moment keeps the keys that the draft does
        // not know.
        state[videoEditDraftKey] = draft.mergedInto(valueAt(state, videoEditDraftKey));
    });
    if (sameOwner() && showMessage) {
        message_ = koEn("편집 초안을 저장했습니다.", "Editing draft saved.");
        emit changed();
    }
}

// saveDraft() lets its exceptions through: here they become the button's message, while
// chooseVideo() reports them in its own words.
Task<> VideoEditModel::saveDraftPressed() {
    try {
        co_await saveDraft(true);
    } catch (const std::exception&) {
        if (!isClosed()) {
            message_ = koEn("초안을 저장하지 못했습니다.", "Could not save the draft.");
            emit changed();
        }
    }
}

Task<> VideoEditModel::saveResult() {
    if (busy_ || !succeeded() || !sameOwner() || pageOwner_.isEmpty())
        co_return;
    busy_ = true;
    emit changed();
    // A copy, so the job's fields stay the same across the waits below.
    const Json job = *job_;
    const QString id = textAt(job, "id");
    try {
        QString film;
        for (const Json& take : store().takes()) {
            // A take that already carries this job's id is opened as it is, so saving twice
            // neither downloads again nor adds a second take.
            if (valueAt(objectAt(take, "settings"), "cloudJobId") == valueAt(job, "id")) {
                film = store().pathFor(textAt(take, "file"));
                break;
            }
        }
        if (film.isEmpty()) {
            // The film waits for its copy among the takes in a folder of its own that goes once it is copied,
            // and that a start after a kill removes.
            const QString name = QFileInfo(store().pathFor("edit-" + id + ".mp4")).fileName();
            const ScratchFolder folder = co_await makeMarkedScratchFolder(store().folder());
            const QString download = folder->filePath(name);
            co_await service<CloudApi>().download(id, download);
            // The account may have changed during the download. The film is then not imported, the
            // path stays empty and no page opens.
            if (sameOwner()) {
                const Json take =
                    co_await store().importTake(download, {{"kind", "cloud"},
                                                           {"engine", "archived-video-edit"},
                                                           {"cloudJobId", valueAt(job, "id")},
                                                           {"videoEdit", valueAt(job, "videoEdit")},
                                                           {"sourceFile", valueAt(job, "localSourceFile")},
                                                           {"sourceHash", valueAt(job, "sourceHash")}});
                film = store().pathFor(textAt(take, "file"));
            }
        }
        if (!film.isEmpty() && !isClosed())
            co_await open(
                VideoPageRoute{.file = film, .title = "MY EDIT", .exportable = true, .finished = false});
    } catch (const std::exception& failure) {
        if (!isClosed()) {
            message_ = messageOf(failure);
            emit changed();
        }
    }
    // Reached after success and failure alike, so the page does not stay busy after an error.
    if (!isClosed()) {
        busy_ = false;
        emit changed();
    }
}

} // namespace sv
