#pragma once

#include <exception>

namespace sv {

/// What a failed request says about the request itself, whichever client sent it. Each feature decides what
/// to do in each case; this only reads the failure.
///
/// Where the reading is in doubt it says `MayHaveArrived`: asking again costs a request, while taking a
/// request that did arrive for refused would let a feature pay for it a second time.
enum class FailureCase {
    /// No answer came, or one that could not be read: the request may well have been carried out. Ask for
    /// its state, or send it again under the same request id; never under a new one.
    MayHaveArrived,
    /// The service answered that it does not know the request or job (404, 410).
    Unknown,
    /// The service answered and refused the request as it stands (a 4xx, a sign-in or a local guard), or it
    /// was never sent. Sending the same request again gives the same answer.
    Refused,
    /// The service answered that it cannot serve now (5xx, 429, "service_unavailable"). Keep the request; try
    /// again later under the same id.
    Trouble,
};

/// Reads any failure of `CloudApi`, `BeautyApi` or the HTTP layer beneath them.
FailureCase classifyFailure(const std::exception& failure);
FailureCase classifyFailure(const std::exception_ptr& failure);

} // namespace sv
