#pragma once

#include "base/http/http_errors.h"

#include <exception>
#include <optional>

namespace sv {

/// A request to the cloud service has failed. Features throw it with codes of their own, too.
struct CloudFailure : Failure {
    explicit CloudFailure(const QString& message, QString code = {}, std::optional<int> status = {})
        : Failure(message), status(status), code(std::move(code)) {}

    /// Only when the service answered.
    std::optional<int> status;
    /// Empty, or "timeout", "network", "authentication", "authentication_token", "service_unavailable",
    /// "http_error", "invalid_response" or "training_unavailable". After the first two, and with none, the
    /// request may have arrived: ask for its state before sending a new one.
    QString code;
    /// The service's own "error" text, as it came and untranslated; empty when it sent none.
    QString serviceError;
};

/// The cloud service answered that it knows no such request or job (a 404; a 410 is not read so here).
inline bool answeredNotFound(const std::exception& failure) {
    const auto* cloud = dynamic_cast<const CloudFailure*>(&failure);
    return cloud && cloud->status == 404;
}

/// The beauty service has refused a request.
struct BeautyApiException : HttpError {
    BeautyApiException(const QString& message, int status, QString code = {})
        : HttpError(message, status), code(std::move(code)) {}

    /// Empty, or a "MEDIA_…", "UPLOAD_REJECTED_…" or "TASTE_…" code.
    QString code;
};

} // namespace sv
