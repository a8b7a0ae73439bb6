/*
 * Supplies the ids, digests, time texts and file access that the rest of the sandbox builds on.
 * The functions share no state; a failed read comes back as an empty optional, whereas a failed
 * write throws.
 */
#include "sandbox/common.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <fstream>

namespace sv::sandbox {

namespace fs = std::filesystem;

std::string randomId() {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    // Four words of 32 bits are 16 bytes and so 32 digits, the length that `isId` demands.
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex().toStdString();
}

bool isId(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string sha256Hex(std::string_view bytes) {
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QCryptographicHash::hash(view, QCryptographicHash::Sha256).toHex().toStdString();
}

std::string isoTime(Millis time) {
    return QDateTime::fromMSecsSinceEpoch(time.count()).toUTC().toString(Qt::ISODateWithMs).toStdString();
}

std::optional<std::string> readFile(const fs::path& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    const fs::path partial = path.string() + ".partial";
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    // The rights are narrowed while the file is still empty, so its content is never readable by
    // others under the partial name.
    fs::permissions(partial, fs::perms::owner_read | fs::perms::owner_write);
    out << bytes;
    // Closing flushes the last bytes, so the stream is tested only afterwards; a full disk then
    // throws before the rename, and the old file stays as it was.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    fs::rename(partial, path);
}

} // namespace sv::sandbox
