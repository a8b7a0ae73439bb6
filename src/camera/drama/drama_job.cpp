/*
 * Reads the service's drama job and builds the keys, names, paths and request that go with it. The
 * questions about cameras all go through dramaCams, so they agree on which entries count, and they
 * keep no state. The quota label stands apart and reads the allowance answer.
 */
#include "camera/drama/drama_job.h"

#include <cmath>

namespace sv {

QList<DramaCam> dramaCams(const Json& job) {
    QList<DramaCam> cams;
    for (const Json& entry : listAt(job, "cams")) {
        if (!entry.is_object())
            continue;
        // An entry without a usable number is kept as camera 0, so its state still counts in
        // isTerminalDrama.
        cams.append(
            {int(integerAt(entry, "n").value_or(0)), textAt(entry, "state"), textAt(entry, "assetId")});
    }
    return cams;
}

bool isTerminalDrama(const Json& job) {
    // A "pending" camera has not ended, and neither has one in a state that is not named here.
    return std::ranges::all_of(dramaCams(job), [](const DramaCam& cam) {
        return cam.state == "completed" || cam.state == "attention";
    });
}

std::optional<QString> dramaAssetOf(const Json& job, int n) {
    for (const DramaCam& cam : dramaCams(job)) {
        // A completed entry without an asset is passed over, and the search goes on to later
        // entries of the same camera, whereas dramaCamState stops at the first.
        if (cam.n == n && cam.state == "completed" && !cam.assetId.isEmpty())
            return cam.assetId;
    }
    return std::nullopt;
}

QString dramaCamState(const Json& job, int n) {
    for (const DramaCam& cam : dramaCams(job)) {
        if (cam.n == n)
            return cam.state;
    }
    return {};
}

QList<int> pendingDramaCams(const Json& job) {
    QList<int> pending;
    for (const DramaCam& cam : dramaCams(job)) {
        if (cam.state == "pending")
            pending.append(cam.n);
    }
    return pending;
}

std::string dramaStillsKey(const QString& memberId, const QString& setId) {
    // Stored entries are found by this exact text, such as "dramaStillsV1:m:s" for member m and
    // set s. Changing it would leave earlier entries unread.
    return ("dramaStillsV1:" + memberId + ":" + setId).toStdString();
}

std::string dramaOwedKey(const QString& memberId, const QString& setId) {
    return ("dramaOwedV1:" + memberId + ":" + setId).toStdString();
}

QString dramaStillKey(int n) {
    return "cam" + QString::number(n);
}

QString dramaStillName(const QString& jobId, int n) {
    return QString("drama-%1-cam%2.img").arg(jobId).arg(n);
}

QString dramaFilmName(const QString& jobId, int n) {
    return QString("drama-%1-cam%2-film.mp4").arg(jobId).arg(n);
}

QString dramaJobPath(const QString& id) {
    return "/v1/drama/" + id;
}

QString dramaCamPath(const QString& id, int n) {
    return dramaJobPath(id) + "/cam" + QString::number(n);
}

Json dramaJobRequest(const QString& requestId, const QString& sourceId, const QString& setId) {
    return {{"requestId", requestId.toStdString()},
            {"sourceId", sourceId.toStdString()},
            {"setId", setId.toStdString()},
            {"consent", true}};
}

KoEnText dramaQuotaLabel(const std::optional<Json>& quota) {
    // Without an answer the fields are simply missing, which leads to the price without a balance.
    const Json answer = quota.value_or(Json::object());
    const auto truncated = [&](const char* key) -> std::optional<qint64> {
        const std::optional<double> number = numberAt(answer, key);
        // Casting NaN or infinity to an integer is undefined, so either counts as missing. A
        // fraction is cut: 0.9 free sets become 0 and the price is shown.
        return number && std::isfinite(*number) ? std::optional(qint64(std::trunc(*number))) : std::nullopt;
    };
    const qint64 free = truncated("freeRemaining").value_or(0);
    if (free >= 1)
        return {QString("오늘 무료 %1회 남음").arg(free), QString("%1 free set today").arg(free)};
    KoEnText label{"세트 1회 100P", "100P per set"};
    if (const std::optional<qint64> balance = truncated("balance")) {
        label = KoEnText{label.korean + QString(" · 보유 %1 P").arg(*balance),
                         label.english + QString(" · balance %1 P").arg(*balance)};
    }
    return label;
}

} // namespace sv
