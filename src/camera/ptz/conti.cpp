/*
 * Builds a take's cue list by appending in time order, an order that the search for the cue in
 * force and the lengths of the camera stretches rely on.
 */
#include "camera/ptz/conti.h"

#include <algorithm>

namespace sv {

void Conti::log(const PtzCue& cue) {
    // The merged cue keeps its old time, so moves at 0, 50 and 100 ms leave cues at 0 and 100.
    if (!cues.isEmpty() && cues.last().cam == cue.cam && cue.t - cues.last().t < 80ms)
        cues.last().state = cue.state;
    else
        cues.append(cue);
}

const PtzCue& Conti::cueAt(Duration time) const {
    const auto next = std::ranges::upper_bound(cues, time, {}, &PtzCue::t);
    return next == cues.begin() ? *next : *(next - 1);
}

QList<PtzCue> Conti::cuts() const {
    QList<PtzCue> result;
    for (qsizetype i = 0; i < cues.size(); ++i) {
        if (i == 0 || i == cues.size() - 1 || cues[i].cam != cues[i - 1].cam)
            result.append(cues[i]);
    }
    return result;
}

QList<ContiSegment> Conti::segments() const {
    QList<ContiSegment> result;
    for (const PtzCue& cue : cues) {
        if (!result.isEmpty() && result.last().cam == cue.cam)
            continue;
        if (!result.isEmpty())
            result.last().length = cue.t - result.last().start;
        // Runs to the end of the take for now; the next change of camera shortens it.
        result.append({cue.cam, cue.t, length - cue.t});
    }
    result.removeIf([](const ContiSegment& segment) { return segment.length <= 0ms; });
    return result;
}

} // namespace sv
