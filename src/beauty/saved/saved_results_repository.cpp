/*
 * Keeps saved results as media files, an entry file per result and an index in the account's
 * store. `save` writes them in that order, so a result whose index update never happened can be
 * put back by `recover` from its entry file. Both take a turn from `turns_` first, which keeps
 * their steps from mixing. Since the account can change while a coroutine is suspended,
 * `checkAccount` is repeated after waiting and before results are used.
 */
#include "beauty/saved/saved_results_repository.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/partial_files.h"
#include "core/language/tr.h"
#include "core/store/corvel_store.h"
#include "ui/navigation/account_session.h"

#include <QDir>
#include <QScopeGuard>

#include <set>

namespace sv {
namespace {

// Looks only at the file's metadata, so a listing stays cheap; damaged content is noticed when the
// file is read. Links and empty files count as missing.
bool isStored(const QString& path) {
    const QFileInfo file(path);
    return file.isFile() && !file.isSymLink() && file.size() > 0;
}

/// The valid records of the entry files that bear their record's name. Blocks.
std::vector<BeautySavedResult> recordsInFolder(const QDir& folder, const QString& owner) {
    // The name must end in the suffix, so the ".partial" files of `atomicWrite` do not match.
    const QString pattern = QString(BeautySavedResult::filePrefix) + "*" + BeautySavedResult::entrySuffix;
    std::vector<BeautySavedResult> records;
    for (const QString& name : folder.entryList({pattern}, QDir::Files | QDir::NoSymLinks)) {
        try {
            const auto record = parseSavedEntry(readFile(folder.filePath(name)), owner);
            // An entry file under another name, such as a renamed copy, is ignored.
            if (record && record->entryName() == name)
                records.push_back(*record);
        } catch (const FileError&) {
            // The next recovery tries it again.
        }
    }
    return records;
}

} // namespace

using Repository = BeautySavedResultsRepository;

// Callers within one session get the same instance. They must, because the turns order only the
// calls made on one repository.
std::shared_ptr<Repository> Repository::of(AccountSession& session) {
    Services& services = session.services();
    if (!services.find<Repository>())
        services.make<Repository>(services.find<CorvelStore>(), session.memberId(), services.find<Clock>());
    return services.find<Repository>();
}

Repository::BeautySavedResultsRepository(std::shared_ptr<CorvelStore> store, QString owner,
                                         std::shared_ptr<Clock> clock)
    : store_(std::move(store)), owner_(std::move(owner)), clock_(std::move(clock)) {
    checkAccount();
}

void Repository::checkAccount() const {
    // The folder's name must be derived from this owner's id, so a store that belongs to another
    // account is refused before anything is read or written.
    if (owner_.isEmpty() || QDir(store_->folder()).dirName() != "user-" + base64Url(owner_.toUtf8()))
        throw StateError(translatable("현재 계정의 저장 공간에서 다시 시도해 주세요."));
    store_->checkSession();
}

std::vector<BeautySavedResult> Repository::records() const {
    return savedResultsIn(valueAt(*store_->data(), indexKey), owner_);
}

std::optional<BeautySavedResult> Repository::indexed(const QString& id) const {
    for (const BeautySavedResult& record : records()) {
        if (record.id() == id)
            return record;
    }
    return std::nullopt;
}

Task<std::vector<SavedEntry>> Repository::entries() const {
    const auto self = keepAlive();
    checkAccount();
    // The job gets its own copies of the state pointer, owner and path, and so uses no member from
    // the other thread.
    auto present = co_await inBackground([state = store_->data(), owner = owner_, path = store_->folder()] {
        const QDir folder(path);
        std::vector<SavedEntry> found;
        for (const BeautySavedResult& record : savedResultsIn(valueAt(*state, indexKey), owner)) {
            // Without its result file an entry is not listed at all. A missing source photo is
            // only flagged, since the result can still be shown.
            if (isStored(folder.filePath(record.resultFile)))
                found.push_back({record, !isStored(folder.filePath(record.sourceFile))});
        }
        return found;
    });
    checkAccount();
    co_return present;
}

QString Repository::entryFile(const QString& name) const {
    checkAccount();
    // The grammar admits no path separator, so the name cannot lead out of the folder.
    if (!isSavedMediaName(name))
        throw FormatError("Invalid saved media filename");
    return store_->pathFor(name);
}

Task<BeautySavedResult> Repository::save(ResultToSave result) {
    const auto self = keepAlive();
    checkAccount();
    const auto turn = co_await turns_.take();
    // The account may have changed while waiting for the turn.
    checkAccount();
    if (result.resultKind != "image" && result.resultKind != "video")
        throw FormatError(translatable("지원하지 않는 결과 형식입니다."));
    const MediaData source = co_await read(result.sourcePath, false);
    const MediaData media = co_await read(result.resultPath, result.resultKind == "video");

    // The file names start empty because `mediaName` needs the ids of the finished identity; they
    // are filled in next.
    BeautySavedResult record{
        result.identity, owner_,         {}, {}, source.mime, media.mime, result.resultKind,
        result.created,  result.headline};
    record.sourceFile = record.mediaName("source", source.mime);
    record.resultFile = record.mediaName("result", media.mime);
    // With owner, types and names set here, this mainly tests the ids that the caller passed.
    if (!record.isValidFor(owner_))
        throw FormatError(translatable("결과 번호를 확인하지 못했습니다."));
    if (const auto earlier = indexed(record.id())) {
        // The same id may be saved again only with the same source, types and kind. A second save
        // with another `sourceId` throws before any file is touched.
        if (earlier->sourceId != record.sourceId || earlier->sourceMime != record.sourceMime ||
            earlier->resultMime != record.resultMime || earlier->resultKind != record.resultKind)
            throw StateError(translatable("기존 저장 기록과 다른 결과는 덮어쓰지 않습니다."));
        // The earlier record wins, so a repeated save keeps the first time and headline and merely
        // restores missing files.
        record = *earlier;
    }

    // The order matters: an entry file is written only once both media files are in place, and the
    // index comes last. If the work stops before `commit`, `recover` finds the entry file and
    // completes the index.
    co_await install(record.sourceFile, source);
    co_await install(record.resultFile, media);
    co_await atomicWrite(record.entryName(), encodeJson(record.toJson()));
    if (!indexed(record.id()))
        co_await commit(record);
    checkAccount();
    co_return record;
}

Task<QByteArray> Repository::resultBytes(BeautySavedResult record) const {
    const auto self = keepAlive();
    checkAccount();
    if (!record.isValidFor(owner_))
        throw FormatError(translatable("저장 기록을 확인해 주세요."));
    // `read` proves the content again, as the file may have changed since it was saved. The type
    // is then compared, because a PNG under a ".jpg" name would still decode.
    MediaData media = co_await read(entryFile(record.resultFile), record.isVideo());
    if (media.mime != record.resultMime)
        throw FormatError(translatable("저장한 파일 형식이 달라졌습니다."));
    co_return media.bytes;
}

Task<int> Repository::recover() {
    const auto self = keepAlive();
    checkAccount();
    const auto turn = co_await turns_.take();
    checkAccount();
    std::set<QString> known;
    for (const BeautySavedResult& record : records())
        known.insert(record.id());

    const auto found = co_await inBackground(
        [folder = store_->folder(), owner = owner_] { return recordsInFolder(folder, owner); });
    int added = 0;
    for (const BeautySavedResult& record : found) {
        checkAccount();
        // The cheap test comes first, so media of known results is not read. The index is asked
        // again afterwards, because it may have changed while the files were being read.
        if (known.contains(record.id()) || !co_await hasItsMedia(record) || indexed(record.id()))
            continue;
        co_await commit(record);
        ++added;
    }
    co_return added;
}

// Reads off the calling thread and checks the account on both sides, so bytes are not handed on
// after a change of account.
Task<MediaData> Repository::read(QString path, bool video) const {
    checkAccount();
    MediaData media = co_await inBackground([=] { return readMedia(path, video); });
    checkAccount();
    co_return media;
}

// Missing, damaged and oversized files all become nothing. Other kinds of failure pass through, so
// they are not mistaken for a bad file.
Task<std::optional<MediaData>> Repository::readIfSound(QString name, bool video) const {
    try {
        co_return std::optional(co_await read(entryFile(name), video));
    } catch (const FormatError&) {
        co_return std::nullopt;
    } catch (const FileError&) {
        co_return std::nullopt;
    }
}

// A lost or damaged source photo can be fetched again, so only one of another type disqualifies.
Task<bool> Repository::hasItsMedia(BeautySavedResult record) const {
    const auto result = co_await readIfSound(record.resultFile, record.isVideo());
    if (!result || result->mime != record.resultMime)
        co_return false;
    const auto source = co_await readIfSound(record.sourceFile, false);
    // No readable source is accepted, but a readable one must have the recorded type.
    co_return !source || source->mime == record.sourceMime;
}

// Three cases: a missing or unsound file is written, one with the same bytes is left alone, and a
// sound one with other bytes is kept and the save fails. Repeating a save is therefore harmless.
Task<> Repository::install(QString name, MediaData media) {
    const auto existing = co_await readIfSound(name, media.mime == "video/mp4");
    if (!existing)
        co_await atomicWrite(name, media.bytes);
    else if (!co_await inBackground([&] { return existing->bytes == media.bytes; }))
        throw StateError(translatable("기존에 저장한 결과는 보존했습니다. 결과 번호를 확인해 주세요."));
}

Task<> Repository::atomicWrite(QString name, QByteArray bytes) {
    checkAccount();
    const QString target = store_->pathFor(name);
    // The counter separates two writes within the same microsecond, and the partial file lies
    // beside its target so that it only has to be renamed.
    const QString partial =
        target + QString(".%1-%2.partial").arg(clock_->microsecondsSinceEpoch()).arg(partials_++);
    const PartialClaim claim(partial);
    // Declared after the claim, the guard runs before the claim is released. It clears the partial
    // file when writing, the account check or the move fails.
    const auto tidy = qScopeGuard([&] { removeFile(partial); });
    co_await inBackground([&] { writeAndFlush(partial, bytes); });
    // A change of account during the write stops here, before the target is replaced.
    checkAccount();
    co_await inBackground([&] { moveIntoPlace(partial, target); });
    checkAccount();
}

Task<> Repository::commit(const BeautySavedResult& record) {
    // The record is captured by value, as the change may run after the caller's reference has
    // gone.
    return store_->change([record](Json& state) {
        Json index = Json::array({record.toJson()});
        for (const Json& element : listAt(state, indexKey)) {
            // An element goes only if owner and id both match the new record, which takes the
            // first place. All others are copied as they are, including those of other owners and
            // those that cannot be read as records.
            if (textAt(element, "owner") != record.owner || textAt(element, "id") != record.id())
                index.push_back(element);
        }
        state[indexKey] = std::move(index);
    });
}

} // namespace sv
