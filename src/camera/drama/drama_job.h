#pragma once

#include "base/json.h"
#include "core/language/ko_en_text.h"

#include <QList>

#include <optional>

namespace sv {

/// The service's drama still job as it answers: one entry a camera. Its id is the request id that the page
/// stored before it was created.
struct DramaCam {
    int n = 0;
    /// "pending" (created, not started), "completed", "attention" (failed and ended), else under way.
    QString state;
    QString assetId;
};

/// The object entries of `job["cams"]`; others are skipped.
QList<DramaCam> dramaCams(const Json& job);
/// Every camera has ended; true for an empty list.
bool isTerminalDrama(const Json& job);
/// The still of camera `n`, once completed with an asset.
std::optional<QString> dramaAssetOf(const Json& job, int n);
/// The state of the first entry of camera `n`; empty when it has none.
QString dramaCamState(const Json& job, int n);
/// The cameras that wait to be started.
QList<int> pendingDramaCams(const Json& job);

/// The store key of one account's job in one set.
std::string dramaStillsKey(const QString& memberId, const QString& setId);
/// The store key of the sets of one account and set whose stills are still owed (`OwedResults`).
std::string dramaOwedKey(const QString& memberId, const QString& setId);
/// How `OwedResults` names the still of camera `n`.
QString dramaStillKey(int n);
/// Names in the account folder.
QString dramaStillName(const QString& jobId, int n);
QString dramaFilmName(const QString& jobId, int n);

QString dramaJobPath(const QString& id);
QString dramaCamPath(const QString& id, int n);

Json dramaJobRequest(const QString& requestId, const QString& sourceId, const QString& setId);

/// The allowance line: the free sets left today, else the price and the balance when it is known.
KoEnText dramaQuotaLabel(const std::optional<Json>& quota);

} // namespace sv
