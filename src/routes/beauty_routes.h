#pragma once

#include "core/continuations/login_continuations.h"

namespace sv {

struct BeautyWelcomeRoute {
    static constexpr auto name = "beauty-welcome";

    AccountEntryContinuation entry;
    bool afterSignIn = false;
};

struct BeautyStudioRoute {
    static constexpr auto name = "beauty-studio";

    /// The server project to continue; empty for a new one.
    QString projectId;
    bool resume = false;
};

} // namespace sv
