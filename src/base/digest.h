#pragma once

#include <QByteArray>
#include <QString>

namespace sv {

/// SHA-256 as 64 lower-case hexadecimal digits. Anything larger than a text belongs on a worker.
QString sha256Hex(QByteArrayView bytes);

/// Streams the file. Throws `FileError`.
QString sha256HexOfFile(const QString& path);

/// Keeps `bytes` at a `path` whose name is made of their `digest`. A file that already holds them is left
/// alone and any other is replaced. False when even the fresh copy reads back differently. Blocks; throws
/// `FileError`.
[[nodiscard]] bool keepUnderDigestName(const QString& path, QByteArrayView bytes, const QString& digest);

/// Bytes from the system's secure random source.
QByteArray secureRandomBytes(int count);

/// Base64 with the URL-safe alphabet and without "=".
QString base64Url(const QByteArray& bytes);

} // namespace sv
