/*
 * Runs the monitor of a part page: it tracks the selected source, opens its film in a single video
 * slot and can lay a still picture over it. `showAt` selects a source, drops the old player and
 * launches `play`, while `toggle` and `playFrom` reuse a player that is ready. `setPart` swaps the
 * sources beneath the selection and keeps the film running if its address is unchanged. `clear`
 * and `pause` emit no `monitorChanged` themselves, so the methods that change what is shown do so
 * afterwards.
 */
#include "desktop/monitor/pc_monitor_model.h"

#include "cloud/content/asset_index.h"
#include "routes/video_routes.h"
#include "ui/video/video_sources.h"

namespace sv {
namespace {

Duration inMilliseconds(double seconds) {
    // Rounds instead of cutting off: 2.0006 seconds become 2001 ms, not 2000.
    return Duration(std::llround(seconds * 1000));
}

} // namespace

PcMonitorModel::PcMonitorModel(ScreenContext context) : PcModel(std::move(context)) {
    // The timecode and the active step notify through `positionChanged` alone, yet they also
    // depend on the source and on the still.
    connect(this, &PcMonitorModel::monitorChanged, this, &PcMonitorModel::positionChanged);
    // A film would otherwise go on sounding under the page that covers it.
    follow(*this, &ScreenModel::placeChanged, [this] {
        if (isCovered())
            pause();
    });
}

void PcMonitorModel::stop() {
    clear();
    emit monitorChanged();
}

void PcMonitorModel::setPart(PcPart part) {
    // A copy, because `source` refers into the list that is replaced below.
    const QString video = source().video;
    part_ = std::move(part);
    sources_ = part_.all();
    // An edit has replaced or hidden the selected film, which must not play on under another's caption.
    if (source().video != video)
        clear();
    emit monitorChanged();
}

void PcMonitorModel::resetMonitor() {
    selected_.reset();
    clear();
}

int PcMonitorModel::selected() const {
    // Without a choice the part's initial source counts. A stored 5 with 3 sources gives 2, and
    // with no sources the result is 0. `selected_` itself keeps its value, so the choice returns
    // if the list grows again.
    return std::clamp(selected_.value_or(part_.initial), 0, std::max(0, int(sources_.size()) - 1));
}

const PcPartSource& PcMonitorModel::source() const {
    // Lets callers hold a reference even when there are no sources.
    static const PcPartSource none;
    return sources_.isEmpty() ? none : sources_[selected()];
}

QString PcMonitorModel::label() const {
    if (!source().label.isEmpty())
        return source().label;
    return source().cam > 0 ? pcTr("카메라 ", "Camera ") + QString::number(source().cam)
                            : pcTr("프로그램", "Program");
}

QString PcMonitorModel::caption() const {
    // Names the camera only if the source has no label of its own: camera 2 with the title "Close"
    // reads "Camera 2 · Close" in English.
    return source().label.isEmpty() && source().cam > 0 ? label() + " · " + source().title : source().title;
}

QString PcMonitorModel::sizeText() const {
    return showsVideo() ? QString("%1 × %2").arg(player()->size().width()).arg(player()->size().height())
                        : QString();
}

QString PcMonitorModel::errorText() const {
    return failed() ? pcTr("영상을 열 수 없어요", "Could not open the video") : QString();
}

bool PcMonitorModel::offersFullScreen() const {
    // Full screen opens the source as a file, so a film at an https address does not offer it.
    return hasVideo() && !isHttpsAddress(source().video);
}

QString PcMonitorModel::timecode() const {
    if (!hasVideo())
        return pcTr("스틸", "Still");
    if (player())
        return timecodeText(player()->positionMs()) + " / " + timecodeText(player()->durationMs());
    // Before a player is ready, the length comes from the source's own data, if it has one.
    return source().seconds > 0 ? "00:00 / " + timecodeText(inMilliseconds(source().seconds).count())
                                : "00:00";
}

int PcMonitorModel::activeStep() const {
    return showsVideo() ? activeStepAt(source().frames, player()->positionMs()) : -1;
}

void PcMonitorModel::toggle() {
    // Without a ready player, be it unopened, still opening or failed, the source is opened afresh
    // from the start.
    if (!player())
        return show(selected());
    // `showStill` has paused the film, so taking the still away must resume it. Only without a
    // still does the button switch between playing and paused.
    if (std::exchange(still_, std::nullopt))
        player()->play();
    else
        player()->togglePlayback();
    emit monitorChanged();
}

void PcMonitorModel::playFrom(int frame) {
    if (frame < 0)
        return showStill(source().start);
    // `value` gives a default frame for an index past the end.
    const PcProcessFrame step = source().frames.value(frame);
    if (!hasVideo())
        return showStill(step.image);
    if (!player())
        return showAt(selected(), step.seconds);
    still_.reset();
    player()->seek(inMilliseconds(step.seconds));
    player()->play();
    emit monitorChanged();
}

void PcMonitorModel::openPtz() {
    pause();
    // The copy keeps the callback alive if calling it leads to `setPart`, which replaces `part_`.
    if (const auto onPtz = part_.onPtz)
        onPtz(source().cam);
}

void PcMonitorModel::openFullScreen() {
    pause();
    open(openPcVideoFile(source().video, caption()));
}

void PcMonitorModel::showAt(int index, double seconds) {
    if (index < 0 || index >= sources_.size())
        return;
    // The order matters: the selection comes first so that `source` means the new one, and the old
    // player goes before the callback runs. The callback may set another part, so the film is
    // looked up only after it.
    selected_ = index;
    clear();
    if (const auto onSelect = part_.onSelect)
        onSelect(index);
    if (hasVideo())
        launch(play(source().video, seconds));
    emit monitorChanged();
}

// Takes the address by value, since the coroutine may outlast the source it came from.
Task<> PcMonitorModel::play(QString video, double seconds) {
    const auto player = isHttpsAddress(video) ? contentVideo(*this, video) : fileVideo(*this, video);
    connect(player.get(), &VideoPlayer::changed, this, &PcMonitorModel::monitorChanged);
    connect(player.get(), &VideoPlayer::positionChanged, this, &PcMonitorModel::positionChanged);
    player->setLooping(true);
    if (seconds > 0)
        player->seek(inMilliseconds(seconds));
    player->play();
    try {
        // While this waits, `player()` is still null and `opening` is true.
        co_await video_.open(player);
    } catch (const Failure&) {
        // `errorText` tells of it, and a failed player holds no decoder.
    }
}

void PcMonitorModel::showStill(const QString& image) {
    pause();
    still_ = image;
    emit monitorChanged();
}

// Also one that is still opening, which would start by itself.
void PcMonitorModel::pause() {
    // Asks the slot directly, because the model's `player()` is null until the film is ready.
    if (video_.player())
        video_.player()->pause();
}

void PcMonitorModel::clear() {
    still_.reset();
    video_.release();
}

} // namespace sv
