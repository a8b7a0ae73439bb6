/*
 * Passes each input to the desk or the clips and then calls `refresh`, so the view sees the new
 * state. Recording and playback share `runTimer_`, which ticks the desk until its mode is idle.
 * Pads repeat on a timer of their own.
 */
#include "camera/console/ptz_console_model.h"

namespace sv {

PtzConsoleModel::PtzConsoleModel(ScreenContext context, PtzConsoleRoute route)
    : ScreenModel(std::move(context)),
      route_(std::move(route)),
      desk_(clock(), std::chrono::seconds(route_.seconds),
            route_.sources.contains(route_.initialCam) ? route_.initialCam : mainCamera) {}

void PtzConsoleModel::start() {
    // `changed` also reports clips that open or fail. `refresh` emits `refreshed` instead, so this
    // does not loop.
    follow(*this, &ScreenModel::changed, [this] { refresh(); });
    refresh();
}

void PtzConsoleModel::openClips() {
    // The first call counts even if the page is not current, and later ones do nothing.
    if (std::exchange(clipsAsked_, true) || !isCurrent())
        return;
    QStringList references;
    for (const PtzSource& source : route_.sources)
        references.append(source.video);
    launch(clips_.open(this, references));
}

void PtzConsoleModel::stop() {
    clips_.release();
    refresh(); // The rows point at the players.
}

void PtzConsoleModel::cut(int n) {
    desk_.cut(n);
    refresh();
}

void PtzConsoleModel::drive(double pan, double tilt, double zoomBy) {
    desk_.drive(pan, tilt, zoomBy);
    refresh();
}

void PtzConsoleModel::setZoom(double zoom) {
    desk_.setZoom(zoom);
    refresh();
}

void PtzConsoleModel::home() {
    desk_.home();
    refresh();
}

void PtzConsoleModel::recall(int slot) {
    desk_.recall(slot);
    refresh();
}

void PtzConsoleModel::storePreset(int slot) {
    desk_.store(slot);
    refresh();
}

void PtzConsoleModel::record() {
    const auto before = desk_.mode();
    desk_.record();
    followMode(before);
}

void PtzConsoleModel::playConti() {
    const auto before = desk_.mode();
    desk_.playConti();
    followMode(before);
}

// Takes the mode from before a desk call. Only a change into a running mode restarts the clips and
// the timer; a tick that leaves the mode alone just refreshes.
void PtzConsoleModel::followMode(PtzDesk::Mode before) {
    if (desk_.mode() == PtzDesk::Mode::Idle) {
        runTimer_.stop();
    } else if (desk_.mode() != before) {
        launch(clips_.restart());
        runTimer_ = every(33ms, [this] {
            const auto running = desk_.mode();
            desk_.tick();
            followMode(running);
        });
    }
    refresh();
}

void PtzConsoleModel::togglePlay() {
    clips_.togglePlay();
    refresh();
}

void PtzConsoleModel::step(Pad pad) {
    constexpr double distance = 0.02;
    // Zooming out divides by the same factor, so one step in and one out cancel unless the desk
    // limits them.
    constexpr double factor = 1.04;
    // clang-format off
    switch (pad) {
    case Up:      return drive(0, -distance);
    case Down:    return drive(0, distance);
    case Left:    return drive(-distance, 0);
    case Right:   return drive(distance, 0);
    case ZoomIn:  return drive(0, 0, factor);
    case ZoomOut: return drive(0, 0, 1 / factor);
    }
    // clang-format on
}

void PtzConsoleModel::startHold(Pad pad) {
    step(pad);
    holdTimer_ = every(60ms, [this, pad] { step(pad); });
}

void PtzConsoleModel::drag(double dx, double dy, double width) {
    const double across = width > 0 ? width : 360;
    // The picture is taken as 16:9 and moves against the pointer. At width 360 the height is
    // 202.5, so 36 pixels right pans by -0.1.
    drive(-dx / across, -dy / (across * 9 / 16));
}

} // namespace sv
