/*
 * Answers whether a guide is met for the first time, from a set in memory and then from a marker
 * file looked up in the background. `GuideHistories` hands out one shared history for each store,
 * so that guides of the same account share that set.
 */
#include "ui/guides/guide_history.h"

#include "base/async/background.h"
#include "base/errors.h"
#include "base/files.h"
#include "core/store/corvel_store.h"

#include <QFile>
#include <QRegularExpression>

namespace sv {
namespace {

bool leaveMarker(const QString& folder, const QString& id) {
    const QString marker = folder + "/" + id + ".seen";
    if (QFile::exists(marker))
        return false;
    try {
        createFolder(folder);
        writeFileAtomically(marker, {});
    } catch (const FileError&) {
        // The guide will open at the next start as well.
    }
    return true;
}

} // namespace

Task<bool> BasicGuideHistory::claim(QString id) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern("[a-z][a-z0-9-]{0,45}"));
    if (!id.contains(pattern))
        throw ArgumentError("screen");
    // The id is noted before the wait, so a second claim made while the first is still at the disk
    // gets false.
    if (claimed_.contains(id))
        co_return false;
    claimed_.insert(id);
    co_return co_await inBackground(
        [folder = QString(directory_ + "/basic-guides-v1"), id] { return leaveMarker(folder, id); });
}

GuideHistories::GuideHistories(const QString& applicationSupportFolder)
    : shared_(std::make_shared<BasicGuideHistory>(applicationSupportFolder)) {}

std::shared_ptr<BasicGuideHistory> GuideHistories::of(const std::shared_ptr<CorvelStore>& store) {
    if (!store)
        return shared_;
    // Entries are ordered by owner, which stays stable after a store has expired, so dead ones can
    // be found and dropped here.
    std::erase_if(ofStores_, [](const auto& entry) { return entry.first.expired(); });
    auto& history = ofStores_[store];
    if (!history)
        history = std::make_shared<BasicGuideHistory>(store->folder());
    return history;
}

} // namespace sv
