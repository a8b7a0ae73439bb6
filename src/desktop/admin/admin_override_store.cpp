/*
 * Keeps overrides of media paths and texts in memory, backed by one JSON file. Loading merges the
 * file into the two maps; each edit changes a map, announces it and launches a rewrite of the
 * whole file. File reads and writes take turns, while lookups answer straight from memory.
 */
#include "desktop/admin/admin_override_store.h"

#include "base/async/background.h"
#include "base/errors.h"
#include "base/files.h"

#include <QFileInfo>

namespace sv {
namespace {

Json mediaEntry(const QString& path, bool hidden) {
    return {{"path", path}, {"hidden", hidden}};
}

} // namespace

AdminOverrideStore::AdminOverrideStore(QString file, QString password)
    : file_(std::move(file)), password_(std::move(password)) {}

// Only the first call reads the file; a later one returns at once, even while that read is
// running. An unreadable file, or a root that is no object, leaves the entries as they are.
Task<> AdminOverrideStore::load() {
    if (std::exchange(loaded_, true))
        co_return;
    const auto self = keepAlive();
    const auto turn = co_await disk_.take();
    const std::optional<Json> root = co_await inBackground([file = file_]() -> std::optional<Json> {
        try {
            const QByteArray bytes = readFile(file);
            // An editor may have put a byte order mark in front.
            return parseJson(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
        } catch (const FileError&) {
            return std::nullopt;
        }
    });
    if (!root || !root->is_object())
        co_return;
    for (const auto& [key, entry] : objectAt(*root, "media").items()) {
        const Json& path = valueAt(entry, "path");
        if (entry.is_object())
            media_[key] = mediaEntry(textForm(path), isTrueAt(entry, "hidden"));
    }
    for (const auto& [key, value] : objectAt(*root, "text").items())
        text_[key] = textForm(value);
    emit changed();
}

Task<> AdminOverrideStore::write() {
    // The turn is taken before encoding, so a write that had to wait saves the entries as they are
    // then, not an older state.
    const auto turn = co_await disk_.take();
    const QByteArray bytes = encodeJson({{"media", media_}, {"text", text_}});
    co_await inBackground([file = file_, bytes] {
        try {
            createFolder(QFileInfo(file).path());
            writeFileAtomically(file, bytes);
        } catch (const FileError& error) {
            qInfo().noquote() << "The overrides were not saved:" << messageOf(error);
        }
    });
}

// An entry can hide without replacing: an empty path with hidden set gives nothing here and true
// from hiddenFor.
std::optional<QString> AdminOverrideStore::mediaFor(const QString& key) const {
    const QString path = textAt(objectAt(media_, key.toStdString()), "path");
    return path.isEmpty() || hiddenFor(key) ? std::nullopt : std::optional(path);
}

bool AdminOverrideStore::hiddenFor(const QString& key) const {
    return isTrueAt(objectAt(media_, key.toStdString()), "hidden");
}

// A blank override counts as none, so a stored empty text gives the fallback.
QString AdminOverrideStore::resolveText(const QString& key, const QString& fallback) const {
    const QString value = textAt(text_, key.trimmed().toStdString()).trimmed();
    return value.isEmpty() ? fallback : value;
}

void AdminOverrideStore::upsertOverride(const QString& key, bool hidden, const QString& path) {
    put(media_, key, mediaEntry(path.trimmed(), hidden));
}

void AdminOverrideStore::removeOverride(const QString& key) {
    put(media_, key, std::nullopt);
}

void AdminOverrideStore::upsertTextOverride(const QString& key, const QString& value) {
    put(text_, key, Json(value.trimmed()));
}

void AdminOverrideStore::removeTextOverride(const QString& key) {
    put(text_, key, std::nullopt);
}

// All four edits end here: a value replaces the entry, nullopt erases it, and a key that is blank
// after trimming is ignored.
void AdminOverrideStore::put(Json& entries, const QString& key, std::optional<Json> value) {
    const std::string name = key.trimmed().toStdString();
    if (name.empty())
        return;
    if (value)
        entries[name] = std::move(*value);
    else
        entries.erase(name);
    launch(write());
    emit changed();
}

// Without a configured password each input is refused, even an empty one, which would otherwise
// match.
bool AdminOverrideStore::verifyPassword(const QString& input) {
    if (password_.isEmpty() || input.trimmed() != password_)
        return false;
    unlocked_ = true;
    emit changed();
    return true;
}

} // namespace sv
