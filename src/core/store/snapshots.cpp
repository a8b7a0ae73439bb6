/*
 * Lists, reads, names and prunes the snapshot files, ordered by the time in their names and not by
 * the dates of the files. Loading goes through them from the newest and takes the first valid
 * state. Naming and pruning rely on the same order: a new file has to sort first, or pruning could
 * delete it.
 */
#include "core/store/snapshots.h"

#include "base/errors.h"
#include "base/files.h"
#include "core/language/tr.h"

#include <QFileInfo>

#include <filesystem>

namespace sv::snapshots {
namespace {

constexpr int keptSnapshots = 3;

// "state-1700-4.json" gives 1700; a name without a number in that place gives 0.
qint64 timeOf(const QString& name) {
    return name.section('-', 1, 1).toLongLong();
}

QStringList namesNewestFirst(const QString& folder) {
    // QDir would call a folder that it cannot list empty, and the account would begin anew over its records.
    QStringList names;
    std::error_code error;
    // A failed opening or step turns `entry` into the end iterator, so the loop just stops and
    // `error` has to be checked after it.
    for (std::filesystem::directory_iterator entry(folder.toStdU16String(), error), end; entry != end;
         entry.increment(error)) {
        const QString name = QString::fromStdU16String(entry->path().filename().u16string());
        if (name.startsWith(u"state-") && name.endsWith(u".json") && QFileInfo(folder + "/" + name).isFile())
            names << name;
    }
    if (error)
        throw FileError(translatable("저장 기록을 읽을 수 없습니다. 기존 파일은 보존했습니다."));
    std::ranges::sort(names, [](const QString& a, const QString& b) {
        // Times compare as numbers, so 1000 is newer than 999, which the order of texts would
        // reverse. The name only breaks ties.
        return std::pair(timeOf(a), a) > std::pair(timeOf(b), b);
    });
    return names;
}

std::optional<Json> readValid(const QString& path) {
    try {
        auto state = parseJson(readFile(path));
        if (state && isValidState(*state))
            return state;
    } catch (const FileError&) {
        // Unreadable counts as invalid.
    }
    return std::nullopt;
}

} // namespace

Json emptyState() {
    return {{"version", 1}, {"sessions", Json::array()}, {"takes", Json::array()}};
}

bool isValidState(const Json& state) {
    return valueAt(state, "version") == 1 && valueAt(state, "sessions").is_array() &&
           valueAt(state, "takes").is_array();
}

Loaded loadNewest(const QString& folder) {
    bool skippedOne = false;
    for (const QString& name : namesNewestFirst(folder)) {
        if (auto state = readValid(folder + "/" + name))
            return {std::move(*state), skippedOne};
        skippedOne = true;
    }
    if (skippedOne)
        throw FileError(translatable("저장 기록을 읽을 수 없습니다. 기존 파일은 보존했습니다."));
    return {emptyState(), false};
}

QString nextBasePath(const QString& folder, qint64 nowMicroseconds, qint64 counter) {
    // Without snapshots the name is empty and its time 0. With the newest at 500 and the clock at
    // 300 the new time is 501. The cap keeps `newest + 1` from overflowing.
    const qint64 newest =
        std::min(timeOf(namesNewestFirst(folder).value(0)), std::numeric_limits<qint64>::max() - 1);
    return folder + QString("/state-%1-%2").arg(std::max(nowMicroseconds, newest + 1)).arg(counter);
}

void prune(const QString& folder) {
    try {
        // With three files or fewer `mid` gives an empty list and nothing is deleted.
        for (const QString& name : namesNewestFirst(folder).mid(keptSnapshots)) {
            if (!removeFile(folder + "/" + name))
                return;
        }
    } catch (const FileError&) {
        // The change is saved, and the next one prunes again.
    }
}

} // namespace sv::snapshots
