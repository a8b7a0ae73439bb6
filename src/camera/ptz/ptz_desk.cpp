/*
 * Steers the camera framings and turns what happens on the program camera into a take that can be
 * replayed. Moves pass through frame and cuts through cut; both refuse during a playback, then
 * log, which writes only while recording. Times count from the moment run was called, and stop
 * turns a recorded take into the conti that tick replays.
 */
#include "camera/ptz/ptz_desk.h"

namespace sv {
namespace {

bool isSlot(int slot) {
    return slot >= 0 && slot < PtzDesk::presetCount;
}

} // namespace

PtzDesk::PtzDesk(const Clock& clock, Duration takeLength, int program)
    : clock_(clock), takeLength_(takeLength) {
    // Slot 0 starts with the home framing; the other slots stay empty until stored.
    for (int n = 1; n <= cameraCount; ++n)
        heads_.at(size_t(n - 1)) = {ptzHome(n), {ptzHome(n)}};
    cut(program);
}

void PtzDesk::cut(int n) {
    if (mode_ == Mode::Playing || n < 1 || n > cameraCount)
        return;
    program_ = n;
    log();
}

void PtzDesk::drive(double pan, double tilt, double zoomBy) {
    frame(head().state.move(pan, tilt, zoomBy));
}

void PtzDesk::setZoom(double zoom) {
    frame(PtzState{head().state.pan, head().state.tilt, zoom}.clamped());
}

void PtzDesk::home() {
    frame(ptzHome(program_));
}

void PtzDesk::recall(int slot) {
    if (hasPreset(slot))
        frame(*head().presets.at(size_t(slot)));
}

void PtzDesk::store(int slot) {
    if (isSlot(slot))
        head().presets.at(size_t(slot)) = head().state;
}

bool PtzDesk::hasPreset(int slot) const {
    return isSlot(slot) && heads_.at(size_t(program_ - 1)).presets.at(size_t(slot));
}

void PtzDesk::record() {
    mode_ == Mode::Recording ? stop() : run(Mode::Recording);
}

void PtzDesk::playConti() {
    if (mode_ == Mode::Playing)
        stop();
    else if (mode_ == Mode::Idle && !conti_.cues.isEmpty())
        run(Mode::Playing);
}

void PtzDesk::tick() {
    if (mode_ == Mode::Idle)
        return;
    const Duration now = stopwatch();
    if (now >= takeLength_)
        return stop();
    if (mode_ == Mode::Playing) {
        const PtzCue& cue = conti_.cueAt(now);
        // The camera changes first because head() resolves through program_. Both are written
        // directly, since cut and frame refuse during a playback.
        program_ = cue.cam;
        head().state = cue.state;
    }
    elapsed_ = take_.length = now;
}

void PtzDesk::frame(const PtzState& state) {
    if (mode_ == Mode::Playing)
        return;
    head().state = state;
    log();
}

void PtzDesk::log() {
    if (mode_ == Mode::Recording)
        take_.log({stopwatch(), program_, head().state});
}

void PtzDesk::run(Mode mode) {
    mode_ = mode;
    take_ = {};
    startedAt_ = clock_.elapsed();
    elapsed_ = 0ms;
    // Opens a recording with the camera and framing then on air, so a finished take has at least
    // one cue.
    log();
}

void PtzDesk::stop() {
    // The cap matters when the last tick comes late: a 30 s limit noticed at 30.02 s still gives
    // 30 s.
    if (mode_ == Mode::Recording)
        conti_ = {take_.cues, std::min(stopwatch(), takeLength_)};
    mode_ = Mode::Idle;
}

} // namespace sv
