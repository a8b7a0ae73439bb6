#pragma once

#include <QByteArray>
#include <QString>

#include <limits>

class QFile;

/// Blocking file operations: call them through `inBackground`. All but `removeFile` throw `FileError`.
namespace sv {

/// The whole file. Fails, without reading it, when it has more than `limit` bytes, or when it is no regular
/// file.
QByteArray readFile(const QString& path, qint64 limit = std::numeric_limits<qint64>::max());

// Any name in a folder may have been made by someone else, and a pipe, a socket or a device under it can hold
// up whoever opens it for good. So the readers open regular files only, and the writer waits on nothing.

/// Opens the file that `file` names, unbuffered, for reading. A link is followed; anything but a regular file
/// is refused without waiting on it.
void openForReading(QFile& file);
/// The same, answering false in place of throwing.
bool opensForReading(QFile& file);

/// Who may read what the writer makes.
enum class FileReach {
    /// Its owner alone (0600), whatever the umask: all that the program keeps for itself.
    Owner,
    /// What the system gives a new file: a copy that the member saves where they chose.
    Usual,
};

/// The one writer: `path` + ".partial", flushed to disk, then renamed. `path` holds the old bytes or the new
/// ones, never a part; a failure leaves no temporary file.
void writeFileAtomically(const QString& path, QByteArrayView bytes, FileReach reach = FileReach::Owner);
/// Stops as `copyAndFlush` does once more than `limit` bytes came.
void copyFileAtomically(const QString& source, const QString& path,
                        qint64 limit = std::numeric_limits<qint64>::max());

// Its steps, for writers that check something between them or that stream. Each holds its temporary file
// against the sweep while it runs; a writer that waits between them holds a `PartialClaim` of its own.
void writeAndFlush(const QString& temporaryPath, QByteArrayView bytes, FileReach reach = FileReach::Owner);
/// Returns the number of bytes copied. Stops with "The file is too large" once more than `limit` bytes came,
/// whatever size the source claimed; the temporary file is then gone.
qint64 copyAndFlush(const QString& source, const QString& temporaryPath,
                    qint64 limit = std::numeric_limits<qint64>::max());
/// Opens the file for writing from its start, emptied. A file that stood there is narrowed to `reach` too.
/// The name is the writer's own: a pipe that nobody reads, or a socket, standing there is removed first, and
/// never waited on.
void openForWriting(QFile& file, FileReach reach = FileReach::Owner);
void flushToDisk(QFile& file);
/// Writes all of `bytes` where the file stands. A refusal carries the write's own error (`RefusedFile`).
void writeTo(QFile& file, QByteArrayView bytes);
/// Reads at most `most` bytes from where the file stands; 0 at its end. A refusal carries the read's own
/// error.
qint64 readFrom(QFile& file, char* into, qint64 most);
/// Lets the system write what the file has so far, without waiting, so that `flushToDisk` has less left to
/// do.
void startFlushing(QFile& file);
/// Renames in one step, replacing a file that stands at `path`. A failure deletes the temporary file.
void moveIntoPlace(const QString& temporaryPath, const QString& path);

/// Creates the folder with its parents. Each folder that it makes is its owner's alone (0700), whatever the
/// umask; those that stood there keep their mode.
void createFolder(const QString& path);
/// Makes the one folder `path`, its owner's alone (0700), whatever the umask. False when a name stands there
/// already; a refusal carries the system's own error.
bool makeFolder(const QString& path);
/// Creates the folder with its parents, and makes it, new or not, its owner's alone: what is written inside
/// is then out of other local users' reach whatever its own mode.
void createPrivateFolder(const QString& path);
/// Takes every right of the group and of others from the folder and from all that lies below it. Follows no
/// link; what cannot be changed stays as it was.
void narrowToOwner(const QString& folder);

/// True when the file is gone afterwards, also when it never existed.
bool removeFile(const QString& path);

} // namespace sv
