// The earlier sets of the page: those still listed as owed, fetched once at the opening and asked for at
// their pace (a set that the service has not known for a day, once a day), and those that this page lost,
// read on at the pace of its reads until their stills are kept.
#include "camera/drama/drama_job.h"
#include "camera/drama/drama_set_model.h"
#include "cloud/api/cloud_api.h"
#include "cloud/jobs/failure_case.h"
#include "cloud/jobs/owed_results.h"
#include "core/store/corvel_store.h"

namespace sv {

QString DramaSetModel::earlierResults() const {
    if (!current())
        return {};
    const auto listed = owedJobs(store(), owedKey());
    return earlierResultsText(
        std::ranges::count_if(listed, [this](const auto& job) { return job.first != id_; }));
}

// After the page's first frame, and only what is due: a set that the service has not known for a day is
// asked for once a day.
Task<> DramaSetModel::keepEarlierSets() {
    co_await nextTurn();
    if (!current())
        co_return;
    for (const auto& [id, record] : owedJobsDue(store(), owedKey(), clock())) {
        if (!current())
            co_return;
        if (id != id_)
            co_await keepEarlier(id);
    }
    if (current())
        emit owedListRead();
}

// Once at the opening, and at each read for a set that this page lost: what does not come now is asked for
// at the next one.
Task<bool> DramaSetModel::keepEarlier(QString id) {
    Json answer;
    std::optional<FailureCase> failed;
    try {
        answer = co_await service<CloudApi>().call("GET", dramaJobPath(id));
    } catch (const std::exception& failure) {
        failed = classifyFailure(failure);
    }
    if (!current() || (failed && failed != FailureCase::Unknown))
        co_return false;
    co_await noteOwedJobRead(sharedStore(), owedKey(), id, failed.has_value(), clock());
    if (failed)
        co_return false;
    OwedResults owed(clock(), std::chrono::seconds(pollSeconds));
    for (const DramaCam& cam : dramaCams(answer)) {
        if (!current() || id == id_)
            co_return false;
        if (cam.state == "pending") {
            try {
                co_await service<CloudApi>().call("POST", dramaCamPath(id, cam.n), Json::object());
            } catch (const std::exception&) {
            }
        } else if (cam.state == "completed" && !cam.assetId.isEmpty()) {
            owed.owe(dramaStillKey(cam.n));
            co_await fetchStill(&owed, id, cam);
        }
    }
    if (!current() || !isTerminalDrama(answer) || !owed.isSettled())
        co_return false;
    co_await settleOwedJob(sharedStore(), owedKey(), id);
    if (current())
        emit changed();
    co_return true;
}

// A set that the page showed is kept, stored and listed, and looked for at the pace of the reads: the
// member may shoot another meanwhile. One that the service never answered is forgotten, so that the next
// press starts anew; it stays listed, and each opening asks for it.
Task<> DramaSetModel::lose(QString id) {
    if (!job_ && !lost_) {
        co_await forget(id);
        co_return;
    }
    lostSets_.insert(id);
    if (lost_)
        co_return;
    follow(id, std::nullopt);
    lost_ = true;
    saving_ = false;
    status_ = {"앞서 찍은 세트를 아직 찾지 못했어요. 이 화면에서 계속 찾아볼게요.",
               "The earlier set could not be found yet. This page keeps looking for it."};
    rebuild();
}

Task<> DramaSetModel::lookForLostSets() {
    for (const QString& id : std::set(lostSets_)) {
        if (!current())
            co_return;
        if (id != id_ && co_await keepEarlier(id) && current())
            lostSets_.erase(id);
    }
}

bool DramaSetModel::looksForLostSets() const {
    return current() && std::ranges::any_of(lostSets_, [this](const QString& id) { return id != id_; });
}

} // namespace sv
