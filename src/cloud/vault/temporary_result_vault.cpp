/*
 * Records finished results in the store and keeps their files in its folder. A reported result
 * travels from `observe` through `registerResult` to `ensure`, whose `save` writes a pending file,
 * checks it and moves it to the final name. `sweep` deletes what is due, and one timer wakes it at
 * the next expiry. Account, time and disposal can change during a `co_await`, so methods check
 * again after suspending, before they go on with records or files.
 */
#include "cloud/vault/temporary_result_vault.h"

#include "base/async/background.h"
#include "base/files.h"
#include "base/http/http_errors.h"
#include "base/media/image_type.h"
#include "base/media/whole_media.h"
#include "cloud/api/cloud_api.h"
#include "cloud/api/ids.h"
#include "cloud/vault/vault_files.h"
#include "core/language/tr.h"

#include <QFile>
#include <QScopeGuard>

namespace sv {
namespace {

constexpr auto storeKey = "temporaryGeneratedResultsV1";

bool isKind(const QString& kind) {
    return kind == "image" || kind == "video";
}

Task<> ignoringFailure(Task<> task) {
    try {
        co_await task;
    } catch (const std::exception&) {
        // Housekeeping is tried again at the next start, return to the foreground or registration.
    }
}

[[noreturn]] void refuseBytes(const QString& kind) {
    throw StateError(kind == "video" ? translatable("영상 파일을 확인하지 못했습니다.")
                                     : translatable("이미지 파일을 확인하지 못했습니다."));
}

// Type and extension come from the bytes; the recorded kind only selects the test. A film needs
// "ftyp" at offset 4, behind the four size bytes of its first box, and at least 12 bytes in all.
ExportedResult identify(QByteArray bytes, const QString& kind) {
    if (kind == "video") {
        if (bytes.size() < 12 || bytes.mid(4, 4) != "ftyp")
            refuseBytes(kind);
        return {std::move(bytes), "mp4", "video/mp4"};
    }
    const std::optional<ImageType> type = imageTypeOf(bytes);
    if (!type)
        refuseBytes(kind);
    return {std::move(bytes), imageExtensionFor(mimeOf(*type)), mimeOf(*type)};
}

} // namespace

TemporaryResultVault::TemporaryResultVault(std::shared_ptr<CorvelStore> store, QString owner,
                                           std::function<QString()> currentUid, Download download,
                                           std::shared_ptr<Clock> clock)
    : store_(std::move(store)),
      owner_(std::move(owner)),
      prefix_(vaultFilePrefix(owner_)),
      currentUid_(std::move(currentUid)),
      download_(std::move(download)),
      clock_(std::move(clock)) {}

// An empty owner is never current, even when the signed-in id is empty as well. Disposal is
// permanent, as nothing resets the flag.
bool TemporaryResultVault::current() const {
    return !disposed_ && !owner_.isEmpty() && currentUid_() == owner_;
}

void TemporaryResultVault::check() const {
    if (!current())
        throw StateError(translatable("현재 계정에서 보관함을 열어 주세요."));
}

void TemporaryResultVault::checkAvailable(const QString& id) const {
    check();
    if (!available(id))
        throw StateError(translatable("보관 기간이 끝났습니다."));
}

// Treats a record as absent unless every field fits: with `created` 1000, only `expires` 86401000
// is accepted. It yields nothing once the account has changed, so `entry`, `available` and
// `visible` come up empty then too.
std::optional<VaultItem> TemporaryResultVault::validItem(const QString& id, const Json& record) const {
    const auto created = integerAt(record, "created");
    const auto expires = integerAt(record, "expires");
    const QString kind = textAt(record, "kind");
    // Unsigned, because stored numbers may be far enough apart to overflow.
    const bool lastsADay = created && expires && quint64(*expires) - quint64(*created) == resultLifetimeMs;
    if (!current() || !isServiceId(id) || textAt(record, "owner") != owner_ || !lastsADay || !isKind(kind))
        return std::nullopt;
    return VaultItem{id, kind, *created, *expires};
}

std::optional<VaultItem> TemporaryResultVault::entry(const QString& id) const {
    return validItem(id, valueAt(objectAt(*store_->data(), storeKey), id.toStdString()));
}

bool TemporaryResultVault::available(const QString& id) const {
    const auto item = entry(id);
    // The end is exclusive: at exactly `expires` a result is gone, the same moment from which
    // `sweep` deletes its file.
    return item && clock_->millisecondsSinceEpoch() < item->expires;
}

std::vector<VaultItem> TemporaryResultVault::visible() const {
    const CorvelStore::Snapshot state = store_->data();
    const qint64 now = clock_->millisecondsSinceEpoch();
    std::vector<VaultItem> items;
    for (const auto& record : objectAt(*state, storeKey).items()) {
        const auto item = validItem(QString::fromStdString(record.key()), record.value());
        if (item && now < item->expires)
            items.push_back(*item);
    }
    std::ranges::sort(items, std::greater(), &VaultItem::created);
    return items;
}

std::optional<Duration> TemporaryResultVault::untilNextExpiry() const {
    const std::vector<VaultItem> items = visible();
    if (items.empty())
        return std::nullopt;
    // Lifetimes are equal, so the oldest result, last in the order of `visible`, expires first.
    // The clock is read again here and may have passed that moment, which would give zero or less
    // without the lower bound.
    return std::max(1ms, Duration(items.back().expires - clock_->millisecondsSinceEpoch()));
}

QString TemporaryResultVault::file(const QString& id) const {
    // The id becomes part of a file name, so it is tested before a path is built from it.
    if (!isServiceId(id))
        throw ArgumentError("Invalid result");
    return store_->pathFor(prefix_ + id + ".media");
}

Task<> TemporaryResultVault::registerResult(QString id, QString kind) {
    const auto self = keepAlive();
    check();
    if (!isServiceId(id) || !isKind(kind))
        throw ArgumentError("Invalid result");
    const qint64 created = clock_->millisecondsSinceEpoch();
    // Every poll reports a finished result anew, which is no reason to write a snapshot.
    if (!entry(id)) {
        co_await store_->change([&](Json& state) {
            Json records = objectAt(state, storeKey);
            // `emplace` leaves an existing key alone, so of two registrations that both found no
            // entry, the first one to write sets kind and expiry.
            records.emplace(id.toStdString(), Json{{"owner", owner_},
                                                   {"kind", kind},
                                                   {"created", created},
                                                   {"expires", created + resultLifetimeMs}});
            state[storeKey] = std::move(records);
        });
    }
    check();
    scheduleExpiry();
    emit changed();
}

Task<> TemporaryResultVault::observe(QString account, QString path, Json answer) {
    const auto self = keepAlive();
    if (!current() || account != owner_)
        co_return;
    for (const auto& [id, kind] : completedMedia(path, answer)) {
        co_await registerResult(id, kind);
        // `registerResult` does not renew an expired record, so a result reported after its day is
        // not downloaded again.
        if (available(id))
            launch(fetchQuietly(id));
    }
}

Task<> TemporaryResultVault::fetchQuietly(QString id) {
    try {
        co_await ensure(id);
    } catch (const std::exception&) {
        if (current())
            emit changed();
    }
}

Task<QString> TemporaryResultVault::ensure(QString id) {
    const auto self = keepAlive();
    checkAvailable(id);
    // Overlapping requests for one id share a single `save`, so a poll, a sweep and an export do
    // not download it side by side.
    co_return co_await downloads_.run(id, [this, id] { return save(id); });
}

Task<std::optional<QString>> TemporaryResultVault::keptFile(QString account, QString id, QString kind) {
    const auto self = keepAlive();
    const auto item = entry(id);
    // `item` is read only after `available` has shown that the record exists, so the order of
    // these tests matters.
    if (account != owner_ || !available(id) || (!kind.isEmpty() && item->kind != kind))
        co_return std::nullopt;
    co_return co_await ensure(id);
}

Task<QString> TemporaryResultVault::save(QString id) {
    const QString kept = file(id);
    const QString kind = entry(id)->kind;
    if (QFile::exists(kept)) {
        // The set is asked first, so a file that has passed once is not read through again at
        // every request.
        if (verified_.contains(id) || co_await inBackground([&] { return isWholeMedia(kept, kind); })) {
            verified_.insert(id);
            co_return kept;
        }
        // Kept by a run that did not check, or damaged since: fetched again.
        co_await inBackground([&] { removeFile(kept); });
        checkAvailable(id);
    }

    const QString pending = store_->pathFor(prefix_ + id + "-" + CloudApi::requestId() + ".pending");
    // Entered before the download starts, since `sweep` deletes a pending file that is not in this
    // set.
    pending_.insert(pending);
    // Runs on every way out, failure included, so neither the file nor its entry stays behind.
    const auto discard = qScopeGuard([&] {
        removeFile(pending);
        pending_.remove(pending);
    });
    // An error page or a cut film must not be kept for a day under the result's name. The client refuses
    // what is no picture or film at all; what is not of the result's kind is refused here.
    try {
        co_await download_(id, pending);
    } catch (const UnreadableAnswer&) {
        refuseBytes(kind);
    }
    if (!co_await inBackground([&] { return isWholeMedia(pending, kind); }))
        refuseBytes(kind);
    // The download may have outlasted the day or the sign-in; the pending file is then dropped and
    // does not get the final name.
    checkAvailable(id);
    if (!QFile::exists(kept)) {
        co_await inBackground([&] { moveIntoPlace(pending, kept); });
        check();
        emit changed();
    }
    verified_.insert(id);
    co_return kept;
}

Task<ExportedResult> TemporaryResultVault::exportResult(QString id) {
    const auto self = keepAlive();
    const QString kept = co_await ensure(id);
    checkAvailable(id);
    QByteArray bytes = co_await inBackground([&] { return readFile(kept); });
    checkAvailable(id);
    co_return identify(std::move(bytes), entry(id)->kind);
}

Task<> TemporaryResultVault::sweep() {
    const auto self = keepAlive();
    check();
    const auto files =
        co_await inBackground([folder = store_->folder(), this] { return listVaultFiles(folder, prefix_); });
    // Without this check a changed account would make `entry` return nothing, and files of valid
    // results would be judged by their modification time.
    check();

    const qint64 now = clock_->millisecondsSinceEpoch();
    QStringList due;
    QStringList unchecked;
    for (const VaultFile& found : files) {
        const auto item = entry(found.assetId);
        const bool owned = pending_.contains(found.path);
        // A recorded file is due at its `expires`, one without a record a day after its last
        // change: modified at 5000, it goes at 86405000. A partial file that no download owns goes
        // at once; an owned one stays until the first test applies.
        if (now >= (item ? item->expires : found.modifiedMs + resultLifetimeMs) || (found.partial && !owned))
            due << found.path;
        else if (!found.partial && item && !verified_.contains(found.assetId))
            unchecked << found.assetId;
    }
    co_await inBackground([&] { std::ranges::for_each(due, removeFile); });
    for (const QString& id : unchecked)
        launch(fetchQuietly(id));
    if (current())
        emit changed();
}

// Keeps one timer, for the earliest expiry alone. When it fires, `expire` arms the next, until no
// result is visible.
void TemporaryResultVault::scheduleExpiry() {
    expiry_.stop();
    if (const auto wait = untilNextExpiry())
        expiry_ = clock_->after(*wait, [this] { launch(ignoringFailure(expire())); });
}

Task<> TemporaryResultVault::expire() {
    // Armed first: a result that expires during the sweep would otherwise be missed by both.
    scheduleExpiry();
    co_await sweep();
}

Task<> TemporaryResultVault::resume() {
    const auto self = keepAlive();
    co_await expire();
    // The sweep may have started some of these fetches already; `ensure` then joins them instead
    // of downloading twice.
    for (const VaultItem& item : visible())
        launch(fetchQuietly(item.id));
}

void TemporaryResultVault::startSweep() {
    launch(ignoringFailure(sweep()));
}

void TemporaryResultVault::startResume() {
    launch(ignoringFailure(resume()));
}

void TemporaryResultVault::dispose() {
    expiry_.stop();
    // Tasks under way are not cancelled here; they fail at their next check of the account.
    disposed_ = true;
}

} // namespace sv
