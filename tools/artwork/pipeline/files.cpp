/*
 * Reads, writes, links, lists and hashes files for the rest of the pipeline.
 */
#include "pipeline/files.h"

#include "pipeline/entry.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QSaveFile>

#include <filesystem>

namespace sv::artwork {

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QString("cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    // QSaveFile writes to a temporary file and swaps it in at commit, so a failed write leaves the
    // old file whole, and other hard links to it keep their content.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(QString("cannot write %1: %2").arg(path, file.errorString()));
}

void linkFile(const QString& source, const QString& target) {
    namespace fs = std::filesystem;
    const fs::path from = source.toStdU16String(), to = target.toStdU16String();
    std::error_code refusal;
    // With the error code, a missing target counts as different instead of throwing.
    if (fs::equivalent(from, to, refusal))
        return;
    fs::create_directories(to.parent_path());
    // A hard link cannot be made over an existing name.
    fs::remove(to);
    fs::create_hard_link(from, to, refusal);
    if (refusal)
        fs::copy_file(from, to);
}

QStringList filesBelow(const QString& folder) {
    QStringList files;
    for (QDirIterator walk(folder, QDir::Files, QDirIterator::Subdirectories); walk.hasNext();)
        files << QDir(folder).relativeFilePath(walk.next());
    // Directory order is not fixed, and the cache's source key depends on this order.
    files.sort();
    return files;
}

QString sha256(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace sv::artwork
