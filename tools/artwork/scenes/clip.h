#pragma once

#include "scenes/shot.h"

#include <map>

namespace sv::artwork {

/// The frames of a clip: its shots in turn, each with a moving camera, a swaying cast and drifting air.
class Clip {
public:
    explicit Clip(Entry entry);

    [[nodiscard]] double seconds() const { return cuts.back(); }
    QImage frameAt(double time);

private:
    struct Take {
        Entry entry;
        Shot shot;
        QImage blinking;
    };
    const Take& take(int number);

    Entry entry;
    std::vector<double> cuts; ///< when each shot starts, and the end
    std::map<int, Take> takes;
};

} // namespace sv::artwork
