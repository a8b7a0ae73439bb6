#pragma once

#include <QString>

#include <exception>

namespace sv {

/// What has gone wrong on a taste-image screen.
enum class TasteIssue {
    Authentication,
    Forbidden,
    /// Set by the screen itself, when the service reports the feature as not enabled.
    Disabled,
    RouteMissing,
    RequestMissing,
    RequestExpired,
    Server,
    Network,
    InvalidResponse,
    Input,
};

/// `stage` names the step that failed: "capabilities" or "request".
TasteIssue tasteIssue(const std::exception& failure, const QString& stage);
QString tasteIssueMessage(TasteIssue issue, bool korean);

} // namespace sv
