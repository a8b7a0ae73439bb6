#pragma once

#include "support/journey/running_app.h"

namespace sv::shot {

/// A state of the application worth a picture. Define one as a constant in a file under samples/.
/// `show` gets the started application. A destination without a sample is opened with its default arguments.
struct Sample {
    using Show = std::function<void(test::RunningApp&)>;

    Sample(const QString& name, Show show) { all()[name] = std::move(show); }

    static std::map<QString, Show>& all() {
        static std::map<QString, Show> samples;
        return samples;
    }
};

} // namespace sv::shot
