/*
 * Runs the music screen as one guarded action at a time: restoring, picking, and changing speed or
 * looping all go through guarded. Restoring and picking lead to load, which puts a sound-only
 * player into slot_; player() hands it out only after setLoaded(true). Playing and seeking act on
 * that player directly but do nothing while busy_ is set. After a wait, trackName_ and loaded_ are
 * written only if isCurrent() still holds.
 */
#include "practice/music/music_model.h"

#include "base/async/background.h"
#include "base/errors.h"
#include "base/files.h"
#include "core/store/corvel_store.h"
#include "platform/platform.h"

#include <QFileInfo>

namespace sv {
namespace {

constexpr auto musicKey = "music";
// 100 × 1,048,576 = 104,857,600 bytes. A file of exactly this size passes the check in pickTrack.
constexpr qint64 largestTrack = qint64(100) << 20;
// Lower case and without the dot, as pickTrack compares them with a lower-cased ending.
const QStringList extensions = {"mp3", "wav", "m4a", "aac", "ogg"};
// These values are exact in binary, so comparing them with == and contains is reliable; 1.1, say,
// would be stored rounded.
const QList<double> speedChoices = {0.75, 1.0, 1.25};

// Gives chooseSpeed and setLooping, whose work is already done when they return, the Task that
// guarded expects.
Task<> done() {
    co_return;
}

QString speedLabel(double speed) {
    // 1.0 keeps its ".0".
    return (speed == 1.0 ? QString("1.0") : QString::number(speed)) + "x";
}

} // namespace

void MusicModel::start() {
    // Leaving the foreground pauses; coming back does not resume.
    follow(*platform().foreground, &Foreground::paused, [this] {
        if (VideoPlayer* shown = player())
            shown->pause();
    });
    guarded([this] { return restore(); });
}

void MusicModel::stop() {
    slot_.release();
}

QVariantList MusicModel::speeds() const {
    QVariantList rows;
    for (const double speed : speedChoices)
        rows << QVariantMap{{"label", speedLabel(speed)}, {"speed", speed}, {"selected", speed == speed_}};
    return rows;
}

void MusicModel::guarded(std::function<Task<>()> action) {
    if (busy_)
        return;
    launch(runGuarded(std::move(action)));
}

Task<> MusicModel::runGuarded(std::function<Task<>()> action) {
    busy_ = true;
    emit changed();
    try {
        co_await action();
    } catch (const Failure&) {
        message("음원을 열지 못했습니다. 파일 형식과 저장 공간을 확인해 주세요.");
    }
    if (!isCurrent())
        co_return;
    busy_ = false;
    emit changed();
}

// The name is set after load, so a track that fails to open never shows its name.
Task<> MusicModel::restore() {
    const Json stored = store().value(musicKey);
    if (!stored.is_object())
        co_return;
    co_await load(store().pathFor(textAt(stored, "file")));
    if (isCurrent()) {
        trackName_ = textAt(stored, "name");
        setLoaded(true);
    }
}

// The order protects the previous track: the store names the new file only after it has loaded,
// and the old file is deleted only after that change.
Task<> MusicModel::pickTrack() {
    const QStringList chosen = co_await platform().dialogs->chooseFiles(extensions, false);
    if (chosen.isEmpty() || !isCurrent())
        co_return;
    const QFileInfo picked(chosen.first());
    if (picked.size() > largestTrack) {
        message("연습 음원은 100MB 이하 파일을 선택해 주세요.");
        co_return;
    }
    const QString extension = picked.fileName().section('.', -1).toLower();
    // Without a dot, section returns the whole name, so a file called just "mp3" would match an
    // extension; hence the separate test. "Song.Live.MP3" gives "mp3".
    if (!picked.fileName().contains('.') || !extensions.contains(extension))
        throw FormatError("Audio extension");

    const QString name = "music-" + QString::number(clock().microsecondsSinceEpoch()) + "." + extension;
    const QString target = store().pathFor(name);
    // The length that the system reported may be out of date by the time the bytes are read.
    co_await inBackground(
        [source = picked.filePath(), target] { copyFileAtomically(source, target, largestTrack); });

    if (VideoPlayer* shown = player())
        shown->pause();
    // Makes player() null before load replaces the sound in slot_.
    if (isCurrent())
        setLoaded(false);
    co_await load(target);

    // A copy taken before the change below overwrites the entry, since it is needed to find the
    // old file.
    const Json old = store().value(musicKey);
    co_await store().change(
        [&](Json& state) { state[musicKey] = {{"file", name}, {"name", picked.fileName()}}; });
    const QString oldFile = textAt(old, "file");
    // With no earlier track oldFile does not start with "music-", so nothing is removed.
    if (oldFile.startsWith("music-") && oldFile != name) {
        try {
            co_await inBackground([path = store().pathFor(oldFile)] { removeFile(path); });
        } catch (const Failure&) {
            // The old copy only takes room; the new track is already in place.
        }
    }
    if (isCurrent()) {
        trackName_ = picked.fileName();
        setLoaded(true);
    }
}

Task<> MusicModel::load(QString path) {
    const auto sound = std::make_shared<VideoPlayer>(context()->services(), VideoSource::file(path),
                                                     VideoPlayer::Tracks::SoundOnly);
    // Each load makes a new player, so the chosen speed and looping have to be applied again.
    sound->setRate(speed_);
    sound->setLooping(loop_);
    playbackFailed_ = false;
    // The lambda holds a weak pointer because the connection belongs to the sound: a shared one
    // would keep the sound alive through its own connection.
    connect(sound.get(), &VideoPlayer::changed, this, [this, weak = std::weak_ptr(sound)] {
        const auto shown = weak.lock();
        // Signals from a sound that slot_ no longer holds are ignored. The exchange comes last so
        // that it is set only by a real error, which gives one notice per load.
        if (!shown || shown != slot_.player() || !shown->isInitialized() || !shown->hasError() ||
            std::exchange(playbackFailed_, true))
            return;
        message("음원을 재생하지 못했습니다. MP3 또는 WAV 파일로 다시 시도해 주세요.");
        emit changed();
    });
    // Throwing keeps the callers from recording or showing a track that did not take the slot.
    if (!co_await slot_.open(sound))
        throw Cancelled();
}

void MusicModel::setLoaded(bool loaded) {
    loaded_ = loaded;
    emit changed();
}

void MusicModel::pick() {
    guarded([this] { return pickTrack(); });
}

void MusicModel::togglePlayback() {
    VideoPlayer* shown = player();
    if (!shown || busy_)
        return;
    if (shown->isPlaying()) {
        shown->pause();
        return;
    }
    // The player starts again from the beginning when it stands at the end.
    shown->play();
    if (shown->hasError())
        message("재생하지 못했습니다.");
}

void MusicModel::seek(int milliseconds) {
    if (VideoPlayer* shown = player(); shown && !busy_)
        shown->seekMs(milliseconds);
}

// Works without a track too: speed_ is kept and load applies it later.
void MusicModel::chooseSpeed(double speed) {
    if (!speedChoices.contains(speed))
        return;
    guarded([this, speed]() -> Task<> {
        if (VideoPlayer* shown = player())
            shown->setRate(speed);
        speed_ = speed;
        return done();
    });
}

void MusicModel::setLooping(bool looping) {
    guarded([this, looping]() -> Task<> {
        if (VideoPlayer* shown = player())
            shown->setLooping(looping);
        loop_ = looping;
        return done();
    });
}

} // namespace sv
