#pragma once

#include <QByteArray>
#include <QString>

#include <limits>

class QFile;

/// Blocking file operations: call them through `inBackground`. All but `removeFile` throw `FileError`.
namespace sv {

/// The whole file. Fails, without reading it, when it has more than `limit` bytes.
QByteArray readFile(const QString& path, qint64 limit = std::numeric_limits<qint64>::max());

/// The one writer: `path` + ".partial", flushed to disk, then renamed. `path` holds the old bytes or the new
/// ones, never a part; a failure leaves no temporary file.
void writeFileAtomically(const QString& path, QByteArrayView bytes);
/// Stops as `copyAndFlush` does once more than `limit` bytes came.
void copyFileAtomically(const QString& source, const QString& path,
                        qint64 limit = std::numeric_limits<qint64>::max());

// Its steps, for writers that check something between them or that stream.
void writeAndFlush(const QString& temporaryPath, QByteArrayView bytes);
/// Returns the number of bytes copied. Stops with "The file is too large" once more than `limit` bytes came,
/// whatever size the source claimed; the temporary file is then gone.
qint64 copyAndFlush(const QString& source, const QString& temporaryPath,
                    qint64 limit = std::numeric_limits<qint64>::max());
void flushToDisk(QFile& file);
/// Lets the system write what the file has so far, without waiting, so that `flushToDisk` has less left to
/// do.
void startFlushing(QFile& file);
/// Renames in one step, replacing a file that stands at `path`. A failure deletes the temporary file.
void moveIntoPlace(const QString& temporaryPath, const QString& path);

/// Creates the folder with its parents.
void createFolder(const QString& path);
/// Creates the folder with its parents, and makes it, new or not, readable by its owner only: what is
/// written inside is then out of other local users' reach whatever its own mode.
void createPrivateFolder(const QString& path);

/// True when the file is gone afterwards, also when it never existed.
bool removeFile(const QString& path);

} // namespace sv
