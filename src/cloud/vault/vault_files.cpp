#include "cloud/vault/vault_files.h"

#include "base/digest.h"
#include "base/media/image_type.h"
#include "base/media/mp4_box.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace sv {

QString vaultFilePrefix(const QString& owner) {
    return "temporary-result-v1-" + sha256Hex(owner.toUtf8()) + "-";
}

std::vector<VaultFile> listVaultFiles(const QString& folder, const QString& prefix) {
    const QRegularExpression name(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(prefix) + R"(([a-f0-9]{32})(?:-[a-f0-9]{32})?\.(?:media|pending))"));
    std::vector<VaultFile> files;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks)) {
        if (const auto match = name.match(entry.fileName()); match.hasMatch())
            files.push_back({entry.filePath(), match.captured(1), entry.lastModified().toMSecsSinceEpoch(),
                             !entry.fileName().endsWith(".media")});
    }
    return files;
}

namespace {

bool holdsFilm(QFile& file) {
    const quint64 size = file.size();
    bool typed = false, movie = false, media = false;
    for (quint64 at = 0; at < size;) {
        if (!file.seek(qint64(at)))
            return false;
        const QByteArray start = file.read(Mp4BoxHeader::longest);
        const auto header = Mp4BoxHeader::read(start, size - at);
        if (!header || header->size > size - at || (at == 0 && header->type != "ftyp"))
            return false;
        typed |= header->type == "ftyp";
        movie |= header->type == "moov";
        media |= header->type == "mdat" && header->size > quint64(header->length);
        at += header->size;
    }
    return typed && movie && media;
}

} // namespace

bool holdsKind(const QString& path, const QString& kind) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return kind == "video" ? holdsFilm(file) : imageTypeOf(file.read(16)).has_value();
}

} // namespace sv
