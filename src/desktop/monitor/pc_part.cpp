/*
 * Formats film times and finds the process frame that a playback position has reached.
 */
#include "desktop/monitor/pc_part.h"

#include "base/text.h"

#include <cmath>

namespace sv {

QString timecodeText(qint64 milliseconds) {
    return minutesAndSeconds(milliseconds / 1000, 2);
}

QString lengthText(double seconds) {
    return minutesAndSeconds(std::llround(seconds));
}

// The last match wins, so frames must be in ascending time. With frames at 0, 3 and 7 seconds,
// 2700 ms already gives 1, because 3000 - 400 = 2600. Before the first match the result is -1.
int activeStepAt(const QList<PcProcessFrame>& frames, qint64 milliseconds) {
    constexpr qint64 lead = 400;
    int active = -1;
    for (int i = 0; i < frames.size(); ++i) {
        if (milliseconds >= std::llround(frames[i].seconds * 1000) - lead)
            active = i;
    }
    return active;
}

} // namespace sv
