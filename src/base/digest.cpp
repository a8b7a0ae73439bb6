/*
 * Hashes bytes and files with SHA-256, checks stored files against such digests, and makes random
 * bytes and URL-safe text.
 */
#include "base/digest.h"

#include "base/files.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>

namespace sv {

QString sha256Hex(QByteArrayView bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString sha256HexOfFile(const QString& path) {
    QFile file(path);
    openForReading(file);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    // A read of 0 bytes marks the end and stops the loop; a failed read throws instead.
    while (const qint64 size = readFrom(file, chunk.data(), chunk.size()))
        hash.addData(QByteArrayView(chunk).first(size));
    return QString::fromLatin1(hash.result().toHex());
}

// Digests are compared as text, so `digest` must be lower-case hex: in upper case, a good file
// would be rewritten and the answer still be false.
bool keepUnderDigestName(const QString& path, QByteArrayView bytes, const QString& digest) {
    if (QFile::exists(path) && sha256HexOfFile(path) == digest)
        return true;
    writeFileAtomically(path, bytes);
    return sha256HexOfFile(path) == digest;
}

QByteArray secureRandomBytes(int count) {
    QByteArray bytes(count, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return bytes;
}

// The single byte 0xFF gives "_w", where plain Base64 gives "/w==".
QString base64Url(const QByteArray& bytes) {
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace sv
