#pragma once

#include "base/time/clock.h"
#include "camera/ptz/ptz_state.h"

#include <QList>

namespace sv {

/// Which camera is on air at the time `t` of a take, and how it is framed.
struct PtzCue {
    Duration t;
    int cam;
    PtzState state;

    bool operator==(const PtzCue&) const = default;
};

/// A stretch of a take on one camera.
struct ContiSegment {
    int cam;
    Duration start;
    Duration length;

    bool operator==(const ContiSegment&) const = default;
};

/// The cue list of one take.
struct Conti {
    QList<PtzCue> cues;
    Duration length{};

    /// A move that follows the last cue closely on the same camera only updates that cue's framing.
    void log(const PtzCue& cue);
    /// The cue in force at `time`. There must be cues.
    const PtzCue& cueAt(Duration time) const;
    /// The first cue, each change of camera, and the last cue.
    QList<PtzCue> cuts() const;
    /// Without those that take no time.
    QList<ContiSegment> segments() const;
};

} // namespace sv
