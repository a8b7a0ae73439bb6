/*
 * Sorts the service's job objects into groups, labels and lists for display. The predicates all
 * read the "status" text, and `jobGroup` builds on `isActiveStatus`, so a new working status added
 * there also moves its jobs between groups. `mergeJobs` joins archived and service jobs by id; the
 * list functions then filter and order copies, leaving their input unchanged.
 */
#include "film/jobs/film_job.h"

#include "core/language/tr.h"

#include <QHash>

#include <algorithm>

namespace sv::film {
namespace {

QString statusOf(const Json& job) {
    return textAt(job, "status");
}

/// A stamp as text; a missing one is empty.
QString stampOf(const Json& job, std::string_view key) {
    return textForm(valueAt(job, key));
}

/// Plain text order; a missing value counts as empty.
Json newestFirst(Json jobs, const std::function<QString(const Json&)>& stamp) {
    // The sort is stable, so jobs with equal stamps keep the order they came in, and those with an
    // empty stamp go last.
    std::stable_sort(jobs.begin(), jobs.end(),
                     [&](const Json& a, const Json& b) { return stamp(a) > stamp(b); });
    return jobs;
}

// Lower ranks are shown first; a group that is neither "active" nor "attention" ranks 2, as "done"
// does.
int groupRank(const QString& group) {
    return group == "active" ? 0 : group == "attention" ? 1 : 2;
}

} // namespace

bool isActiveStatus(const QString& status) {
    return status == "queued" || status == "processing" || status == "submitting" || status == "polling";
}

QString jobGroup(const Json& job) {
    const QString status = statusOf(job);
    if (status == "succeeded")
        return "done";
    // "attention" takes whatever is left: failed, unknown, deleted, expired and also statuses this
    // code has no label for.
    return isActiveStatus(status) ? "active" : "attention";
}

bool photoStopped(const Json& job) {
    const QString status = statusOf(job);
    // Fixed: the service's own words for a stopped photo analysis.
    return (status == "unknown" || status == "failed") && textAt(job, "message").startsWith("사진 분석");
}

QString statusLabel(const QString& status) {
    static const QHash<QString, QString> labels{{"queued", translatable("순서 대기")},
                                                {"processing", translatable("처리 중")},
                                                {"submitting", translatable("AI 요청 중")},
                                                {"polling", translatable("AI 제작 중")},
                                                {"succeeded", translatable("완료")},
                                                {"failed", translatable("실패")},
                                                {"unknown", translatable("처리 여부 확인 필요")},
                                                {"deleted", translatable("서버 자료 삭제됨")},
                                                {"expired", translatable("서버 보관 기간 만료")}};
    return labels.value(status, status);
}

bool offersResume(const Json& job) {
    const QString status = statusOf(job);
    // "polling" counts as active and yet can be resumed; "unknown" can be resumed unless its
    // message reports a stopped photo analysis.
    return !photoStopped(job) && (status == "unknown" || status == "polling");
}

bool hasFilm(const Json& job) {
    return statusOf(job) == "succeeded" && textAt(job, "outputMime") == "video/mp4";
}

// For example, archived A, marked "localSaved", merged with the service's expired A and queued B
// gives A as archived with "serverStatus" "expired", then B.
Json mergeJobs(const Json& first, const Json& archived) {
    Json merged = Json::array();
    const auto find = [&merged](const QString& id) {
        return std::find_if(merged.begin(), merged.end(),
                            [&](const Json& job) { return textAt(job, "id") == id; });
    };
    // The first of several archived entries with one id wins.
    for (const Json& job : archived) {
        if (job.is_object() && find(textAt(job, "id")) == merged.end())
            merged.push_back(job);
    }
    for (const Json& job : first) {
        if (!job.is_object())
            continue;
        // Looked up afresh for each job, because appending to `merged` can invalidate earlier
        // iterators.
        const auto kept = find(textAt(job, "id"));
        // Read before the entry is overwritten: the service's copy replaces the whole object, so
        // the mark has to be set again afterwards.
        const bool wasArchived = kept != merged.end() && isTrueAt(*kept, "localSaved");
        const QString status = statusOf(job);
        if (wasArchived && (status == "expired" || status == "deleted")) {
            (*kept)["serverStatus"] = status;
        } else if (wasArchived) {
            *kept = job;
            (*kept)["localSaved"] = true;
        } else if (kept != merged.end()) {
            *kept = job;
        } else {
            merged.push_back(job);
        }
    }
    return merged;
}

Json filmJobs(const Json& jobs) {
    Json films = Json::array();
    for (const Json& job : jobs) {
        if (textAt(job, "task") == "video")
            films.push_back(job);
    }
    return newestFirst(std::move(films), [](const Json& job) { return stampOf(job, "created"); });
}

Json visibleJobs(const Json& jobs, const QString& filter) {
    Json shown = Json::array();
    for (const Json& job : jobs) {
        if (job.is_object() && (filter == "all" || jobGroup(job) == filter))
            shown.push_back(job);
    }
    const auto stamp = [](const Json& job) {
        // Falls back to "created" only where "createdAt" is null, so an empty "createdAt" text
        // still counts.
        return valueAt(job, "createdAt").is_null() ? stampOf(job, "created") : stampOf(job, "createdAt");
    };
    std::stable_sort(shown.begin(), shown.end(), [&](const Json& a, const Json& b) {
        // Rank decides first and the stamp only within a group, so an old active job still
        // precedes a new finished one.
        const int rankA = groupRank(jobGroup(a)), rankB = groupRank(jobGroup(b));
        return rankA != rankB ? rankA < rankB : stamp(a) > stamp(b);
    });
    return shown;
}

int countInGroup(const Json& jobs, const QString& group) {
    return int(std::count_if(jobs.begin(), jobs.end(),
                             [&](const Json& job) { return group == "all" || jobGroup(job) == group; }));
}

} // namespace sv::film
