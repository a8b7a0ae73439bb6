#pragma once

#include "base/async/task.h"
#include "base/json.h"

namespace sv {
class HttpClient;
class Services;
} // namespace sv

/// The reference clip that a film follows, and the service's word on which part of it will be used.
namespace sv::film {

inline constexpr qint64 largestMaterial = 12 * 1024 * 1024;

/// The bytes of a packaged asset ("assets/…"), a local file, or an https address, whose redirects are
/// followed here, at most three, each to https without user information. At most 12 MiB. Throws
/// `CloudFailure` with the member's words.
Task<QByteArray> referenceBytes(const Services& services, QString reference);

/// The part of the clip that the service will follow, read from its preview answer.
struct ReferenceRoute {
    QString engine;
    QString sourceHash;
    double startSeconds = 0;
    double endSeconds = 0;
    double sourceDuration = 0;
    bool entireSource = false;

    /// Throws `CloudFailure` unless the answer is ready, names this binding's digest and a sound range.
    static ReferenceRoute from(const Json& preview, const Json& binding);
    /// What the request carries as "referenceRouteConsent".
    Json consent() const;
    /// The text of the dialog in which the member confirms it.
    QString confirmation(const QString& title, int seconds) const;
};

} // namespace sv::film
