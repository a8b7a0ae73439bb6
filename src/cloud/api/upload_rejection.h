#pragma once

#include <QString>

namespace sv {

/// The "MEDIA_…" code for the text with which the service rejected a photo. An unknown text gives
/// "UPLOAD_REJECTED_" and a fingerprint, by which support can tell it without the text being shown or logged.
QString uploadRejectionCode(const QString& error);

} // namespace sv
