#pragma once

#include "base/json.h"
#include "core/continuations/login_continuations.h"

#include <QDate>

#include <exception>

namespace sv {

/// Sign-in and sign-up. A sign-in rebuilds the application, so the caller is usually gone when it closes.
struct LoginRoute {
    static constexpr auto name = "login";

    /// What the guest was doing, to be reopened for the member.
    AccountEntryContinuation entry;
    bool requireEnrollment = true;
    bool skipContinuation = false;
    /// Called, with the birth date if one was chosen, just before the page closes for a verified member.
    std::function<void(std::optional<QDate>)> onDone;
};

/// The steps to an active membership; true when the member goes on with one. Work that needs a membership
/// awaits `MemberEnrollment::ensure`, which opens this only when a step is missing.
struct MemberEnrollmentRoute {
    static constexpr auto name = "member-enrollment";
    using Result = bool;

    /// The service's answer, or its failure, when the caller has already asked.
    std::optional<Json> access;
    std::exception_ptr failure;
    std::optional<QDate> initialBirth;
};

struct SupportRoute {
    static constexpr auto name = "support";
};

/// The contact form and the member's inquiries.
struct SupportRecordsRoute {
    static constexpr auto name = "support-records";
    enum class Kind { General, AccountDeletion, AiReport };

    Kind kind = Kind::General;
    /// The result that is being reported.
    QString resultId;
};

struct DocumentsRoute {
    static constexpr auto name = "documents";
};

struct PointHistoryRoute {
    static constexpr auto name = "point-history";
};

struct MakeupHistoryRoute {
    static constexpr auto name = "makeup-history";
};

struct MakeupPrivacyRoute {
    static constexpr auto name = "makeup-privacy";
};

// Embedded. A module that uses `account` has a component for each, which the comments name.

/// `WelcomePassBanner`
struct WelcomePassRoute {
    static constexpr auto name = "welcome-pass";
};

/// `MyMemberAccountCard`
struct MyAccountCardRoute {
    static constexpr auto name = "my-account-card";
};

/// The head of `MyMemberContentGate`: the member's guide, or the guest's invitation.
struct MyGateRoute {
    static constexpr auto name = "my-gate";
};

/// `OperatorSettingsEntry`
struct OperatorEntryRoute {
    static constexpr auto name = "operator-entry";
};

} // namespace sv
