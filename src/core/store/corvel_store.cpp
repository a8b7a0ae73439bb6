/*
 * Keeps an account's state in memory as a shared, unchanging JSON value and writes each change as
 * a new file. A change waits for its turn, mutates a copy, checks it, writes it under a partial
 * name, moves it into place and then replaces the shared pointer. Takes and sessions are edited
 * through that same path. Loading and changing check the session again between steps, since the
 * account can stop being active during background work.
 */
#include "core/store/corvel_store.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/partial_files.h"
#include "base/screen_folders.h"
#include "core/language/tr.h"
#include "core/store/snapshots.h"

#include <QDir>
#include <QFileInfo>

namespace sv {
namespace {

// `get_ref` needs `records` to be an array, which "takes" and "sessions" are in every valid state.
void removeById(Json& records, const Json& id) {
    std::erase_if(records.get_ref<Json::array_t&>(),
                  [&](const Json& record) { return valueAt(record, "id") == id; });
}

void prepend(Json& records, const Json& record) {
    records.insert(records.begin(), record);
}

constexpr auto accountsFolder = "corvel/accounts-v2";

/// Makes the account's folder and those that hold every account's folder private, and what lies in the
/// account's folder too, whatever an earlier version or the umask left.
void makePrivate(const QString& folder) {
    createPrivateFolder(folder);
    // For ".../corvel/accounts-v2/guest-v2" this covers "accounts-v2" and "corvel" too; for a
    // folder elsewhere the parents are left alone.
    if (const QString accounts = QFileInfo(folder).path(); accounts.endsWith(QString("/") + accountsFolder)) {
        createPrivateFolder(accounts);
        createPrivateFolder(QFileInfo(accounts).path());
    }
    narrowToOwner(folder);
}

} // namespace

CorvelStore::CorvelStore(QString folder, std::shared_ptr<Clock> clock, std::function<bool()> isActive)
    : folder_(std::move(folder)),
      clock_(std::move(clock)),
      isActive_(std::move(isActive)),
      state_(std::make_shared<const Json>(snapshots::emptyState())) {}

void CorvelStore::checkSession() const {
    if (!isActive())
        throw StateError(translatable("계정이 변경되었습니다. 현재 계정에서 다시 시도해 주세요."));
}

Task<> CorvelStore::load() {
    // The background work below reads `folder_` through `this`, so the store has to outlive the
    // wait.
    const auto alive = keepAlive();
    checkSession();
    auto loaded = co_await inBackground([this] {
        makePrivate(folder_);
        // The account's session opens here: what a write or download left when its program ended goes, and
        // so do the folders that the pages of a program that has ended kept in the account's folder.
        sweepPartialFiles(folder_);
        sweepScreenFolders(folder_);
        return snapshots::loadNewest(folder_);
    });
    // If the account changed while the folder was read, the result is dropped and `state_` stays
    // as it was.
    checkSession();
    state_ = std::make_shared<const Json>(std::move(loaded.state));
    if (loaded.recovered)
        recoveryNotice_ = translatable("최근 저장 기록을 읽지 못해 이전 기록을 복구했습니다.");
}

CorvelStore::Snapshot CorvelStore::data() const {
    return isActive() ? state_ : std::make_shared<const Json>(snapshots::emptyState());
}

Json CorvelStore::value(std::string_view key) const {
    return valueAt(*data(), key);
}

Task<> CorvelStore::change(Mutation mutation) {
    const auto alive = keepAlive();
    checkSession();
    // Held until the coroutine ends, so the next change copies `state_` only after this one has
    // replaced it.
    const auto turn = co_await writes_.take();

    auto next = co_await inBackground([current = state_] { return std::make_shared<Json>(*current); });
    checkSession();
    mutation(*next);
    // Checked before any file is written, since `loadNewest` would skip such a snapshot.
    if (!snapshots::isValidState(*next))
        throw FormatError("The change would leave a state that cannot be loaded.");

    std::optional<PartialClaim> claim;
    // The captures read the clock and advance `writeCounter_` before the background work starts,
    // so that work never touches the counter.
    const QString base =
        co_await inBackground([&, now = clock_->microsecondsSinceEpoch(), counter = writeCounter_++] {
            const QString path = snapshots::nextBasePath(folder_, now, counter);
            // Claimed before the file is written, and held outside the lambda so that the claim
            // lasts past the move below.
            claim.emplace(path + ".partial");
            writeAndFlush(path + ".partial", encodeJson(*next));
            return path;
        });
    // The last point at which a change of account stops the write: the file still ends in
    // ".partial", which loading ignores.
    checkSession();
    co_await inBackground([&] { moveIntoPlace(base + ".partial", base + ".json"); });

    // Swapped only once the file is in place, so a failed move leaves the earlier state in memory.
    // Whoever holds the old snapshot keeps it.
    Snapshot replaced = std::exchange(state_, std::move(next));
    if (isActive())
        emit changed();
    // This may be the last pointer to a large state, so freeing it is left to the background as
    // well.
    co_await inBackground([&] {
        replaced.reset();
        snapshots::prune(folder_);
    });
}

Task<> CorvelStore::set(std::string key, Json value) {
    return change([key = std::move(key), value = std::move(value)](Json& state) mutable {
        state[key] = std::move(value);
    });
}

QString CorvelStore::pathFor(const QString& name) const {
    checkSession();
    if (name.contains('/') || name.contains('\\') || name.contains(".."))
        throw FormatError("Invalid local filename");
    return folder_ + "/" + name;
}

Task<> CorvelStore::dropReplaced(QString earlier, QString now, QString prefix) {
    const QFileInfo file(earlier);
    // `cleanPath` evens out spellings, so "/a/./b" equals "/a/b", but it does not follow symbolic
    // links.
    if (earlier.isEmpty() || earlier == now || !file.fileName().startsWith(prefix) ||
        QDir::cleanPath(file.absolutePath()) != QDir::cleanPath(folder_))
        co_return;
    const auto alive = keepAlive();
    co_await inBackground([earlier] { removeFile(earlier); });
}

Task<Json> CorvelStore::importTake(QString sourcePath, Json settings) {
    const auto alive = keepAlive();
    // Ids rise within this store even when the clock stands still or goes back: after 1000, a
    // reading of 990 gives 1001.
    lastTakeId_ = std::max(clock_->microsecondsSinceEpoch(), lastTakeId_ + 1);
    const QString id = QString::number(lastTakeId_);
    const QString name = "take-" + id + (sourcePath.endsWith(".mov", Qt::CaseInsensitive) ? ".mov" : ".mp4");
    const QString partial = pathFor(name + ".partial");
    const PartialClaim claim(partial);
    co_await inBackground([&] {
        if (copyAndFlush(sourcePath, partial) == 0) {
            removeFile(partial);
            throw FileError(translatable("빈 영상입니다."));
        }
    });
    // `pathFor` checks the session again, so a video whose account changed during the copy is not
    // moved into place.
    co_await inBackground([&, path = pathFor(name)] { moveIntoPlace(partial, path); });

    const Json take = {{"id", id},
                       {"file", name},
                       {"created", clock_->now().toString(Qt::ISODateWithMs)},
                       {"settings", settings}};
    // The video is in place before its record is stored, so the new take does not name a file that
    // is yet to come.
    co_await change([&take](Json& state) {
        prepend(state["takes"], take);
        state.erase("pendingCapture");
    });
    co_return take;
}

Task<> CorvelStore::removeTake(QString id) {
    const auto alive = keepAlive();
    // A copy, so the iterator into it stays valid across the change below and still gives the file
    // name.
    const Json records = takes();
    const auto take = std::find_if(records.begin(), records.end(),
                                   [&](const Json& record) { return textAt(record, "id") == id; });
    if (take == records.end())
        throw StateError("No element");
    // Record first, file second: a failed deletion leaves an unlisted file and not a take without
    // its video.
    co_await change([&id](Json& state) { removeById(state["takes"], id); });
    co_await inBackground([path = pathFor(textAt(*take, "file"))] {
        if (!removeFile(path))
            throw FileError("The file cannot be deleted: " + path);
    });
}

Task<> CorvelStore::saveSession(Json session) {
    return change([session = std::move(session)](Json& state) {
        removeById(state["sessions"], valueAt(session, "id"));
        prepend(state["sessions"], session);
    });
}

QString accountFolder(const QString& documentsFolder, const QString& memberId) {
    if (documentsFolder.isEmpty())
        throw FileError("The documents folder is unavailable.");
    // The id is encoded because it may hold characters, such as "/", that a folder name cannot.
    // The prefix keeps members apart from the guests' folder.
    const QString name = memberId.isEmpty() ? "guest-v2" : "user-" + base64Url(memberId.toUtf8());
    return documentsFolder + "/" + accountsFolder + "/" + name;
}

} // namespace sv
