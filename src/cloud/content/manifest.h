#pragma once

#include "base/json.h"

#include <QHash>

namespace sv {

/// What an operator has published, reduced to the entries that count.
struct Manifest {
    qint64 revision = -1;
    /// Records by entry id. A member's upload is here only when it was admitted.
    QHash<QString, Json> entries;
    QStringList idolOrder;

    /// The state before anything is published.
    static Manifest packaged();
    /// Nothing for a value that is no manifest: there is no partial adoption.
    static std::optional<Manifest> fromJson(const Json& json);
};

/// Whether `path` is that of a published medium on the cloud service.
bool isMediaPath(const QString& path);
/// Whether `record` is a media record of `kind`, "image" or "video".
bool isValidMedia(const Json& record, const QString& kind);

bool isIdolUpload(const QString& id);
bool isLookbookUpload(const QString& id);

} // namespace sv
