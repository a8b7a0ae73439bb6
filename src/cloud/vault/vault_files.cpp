/*
 * Names an account's vault files and finds them again by that naming, so prefix and pattern must
 * change together.
 */
#include "cloud/vault/vault_files.h"

#include "base/digest.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

namespace sv {

QString vaultFilePrefix(const QString& owner) {
    return "temporary-result-v1-" + sha256Hex(owner.toUtf8()) + "-";
}

std::vector<VaultFile> listVaultFiles(const QString& folder, const QString& prefix) {
    // The first group is the asset id. The optional second id is the request id that `save` puts
    // into a pending name: prefix, asset id, "-", request id, ".pending".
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

} // namespace sv
