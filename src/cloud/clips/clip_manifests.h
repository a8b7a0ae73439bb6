#pragma once

#include <QMap>
#include <QString>

namespace sv {

class AssetIndex;

struct ClipEntry {
    qint64 bytes = 0;
    QString sha256;
};

/// The clips that are downloaded on first use, by asset path.
struct ClipManifests {
    /// Earlier encodings, which stay valid once they are on disk.
    QMap<QString, ClipEntry> older;
    QMap<QString, ClipEntry> current;

    /// What the build measured on the clips for the file store.
    static ClipManifests of(const AssetIndex& index);
};

} // namespace sv
