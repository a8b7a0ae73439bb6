#pragma once

#include "core/continuations/login_continuations.h"

namespace sv {

/// Sign-in and sign-up. A sign-in rebuilds the application, so the caller is usually gone when it closes.
struct LoginRoute {
    static constexpr auto name = "login";

    /// What the guest was doing, to be reopened for the member.
    AccountEntryContinuation entry;
    bool requireEnrollment = true;
    bool skipContinuation = false;
};

} // namespace sv
