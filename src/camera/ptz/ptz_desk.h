#pragma once

#include "camera/ptz/conti.h"
#include "desktop/sets/studio_cams.h"

#include <optional>

namespace sv {

/// The rules of the director's desk: five framings, their presets, the camera on air, and one recorded take.
/// It runs no timer: while a take or a playback runs, its owner calls `tick`.
class PtzDesk {
public:
    enum class Mode { Idle, Recording, Playing };
    static constexpr int presetCount = 3;

    PtzDesk(const Clock& clock, Duration takeLength, int program);

    // These steer the program camera. They are refused during a playback and logged during a take.
    void cut(int n);
    void drive(double pan, double tilt, double zoomBy = 1);
    void setZoom(double zoom);
    void home();
    void recall(int slot);

    void store(int slot);

    /// Starts a take, also out of a playback, or ends the running one.
    void record();
    /// Starts or ends a playback. Does nothing during a take or before the first.
    void playConti();
    void tick();

    Mode mode() const { return mode_; }
    int program() const { return program_; }
    const PtzState& state(int n) const { return heads_.at(size_t(n - 1)).state; }
    bool hasPreset(int slot) const;
    Duration takeLength() const { return takeLength_; }
    /// As of the last tick.
    Duration elapsed() const { return elapsed_; }
    /// The last finished take.
    const Conti& conti() const { return conti_; }
    /// The take that is being recorded, or else the last one.
    const Conti& timeline() const { return mode_ == Mode::Recording ? take_ : conti_; }

private:
    struct Head {
        PtzState state;
        std::array<std::optional<PtzState>, presetCount> presets;
    };

    Head& head() { return heads_.at(size_t(program_ - 1)); }
    Duration stopwatch() const { return clock_.elapsed() - startedAt_; }
    void frame(const PtzState& state);
    void log();
    void run(Mode mode);
    void stop();

    const Clock& clock_;
    const Duration takeLength_;
    std::array<Head, cameraCount> heads_;
    int program_ = mainCamera;
    Mode mode_ = Mode::Idle;
    Duration startedAt_{};
    Duration elapsed_{};
    Conti take_;
    Conti conti_;
};

} // namespace sv
