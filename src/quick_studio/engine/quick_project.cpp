/*
 * Reads projects, operations and stored records as JSON and keeps no state: the functions answer
 * from their arguments alone. operationsOf() puts a snapshot's operations in order of creation,
 * and the pickers of the active, reviewed and failed operation read such a vector from its end, so
 * they depend on that order. isCompleteSnapshot() and appliesOver() judge an incoming snapshot,
 * and recordWithSnapshot() puts it into the stored record.
 */
#include "quick_studio/engine/quick_project.h"

#include "base/errors.h"
#include "cloud/api/ids.h"
#include "core/language/tr.h"

#include <algorithm>

namespace sv::quick {
namespace {

QString createdText(const Json& operation) {
    const Json& created = valueAt(operation, "created");
    return created.is_string() ? QString::fromStdString(created.get<std::string>()) : QString("null");
}

// The state "unknown" counts as running, so activeOperation() can still return such an operation.
bool isRunning(const QString& state) {
    return state == "queued" || state == "submitting" || state == "polling" || state == "unknown";
}

// Returns a copy, so the result stays valid after the vector is gone.
std::optional<Json> lastWhere(const std::vector<Json>& operations,
                              const std::function<bool(const Json&)>& test) {
    for (auto it = operations.rbegin(); it != operations.rend(); ++it) {
        if (test(*it))
            return *it;
    }
    return std::nullopt;
}

QString textOrNull(const Json& object, std::string_view key) {
    const Json& value = valueAt(object, key);
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : textForm(value);
}

} // namespace

// For example, "u1" with "d7" gives "quickStudioR4:u1:d7", and an empty uid without a
// discriminator gives "quickStudioR4:null".
QString selectionKey(const QString& uid, const QString& discriminator) {
    QString key = "quickStudioR4:" + (uid.isEmpty() ? QString("null") : uid);
    if (!discriminator.isEmpty())
        key += ":" + discriminator;
    return key;
}

// With a creation context the page's draft id is ignored, even when the context's own fields are
// null; each of those then reads "null".
QString discriminatorOf(const std::optional<Json>& creationContext, const QString& draftId) {
    if (!creationContext)
        return draftId;
    const auto part = [&](std::string_view key) {
        const Json& value = valueAt(*creationContext, key);
        return value.is_null()     ? QString("null")
               : value.is_string() ? textAt(*creationContext, key)
                                   : textForm(value);
    };
    return "flow:" + part("draftId") + ":" + part("inputRevision");
}

// The cut comes after joining, so the page's wish gives way first: 200 saved units, 3 for the
// separator and 100 of the page make 303, and 37 of the page's units remain.
QString initialDetailWish(const QString& savedWish, const QString& pageWish) {
    QStringList parts;
    for (const QString& wish : {savedWish.trimmed(), pageWish.trimmed()}) {
        if (!wish.isEmpty() && !parts.contains(wish))
            parts << wish;
    }
    return parts.join(" / ").left(240);
}

// The length is measured after trimming. In director mode a description over 500 units is still
// refused, though a shorter one is stored as an empty text.
Json singleFilmOptions(const QString& filmMode, const QString& prompt, int seconds) {
    if (seconds != 5 && seconds != 8 && seconds != 10 && seconds != 12)
        throw InputError(translatable("영상 길이는 5, 8, 10, 12초로 선택해 주세요."));
    if (filmMode != "director" && filmMode != "prompt")
        throw InputError(translatable("영상 연출 방식을 확인해 주세요."));
    const QString trimmed = prompt.trimmed();
    if (trimmed.size() > 500 || (filmMode == "prompt" && trimmed.isEmpty()))
        throw InputError(translatable("영상 설명을 1~500자로 입력해 주세요."));
    return {{"filmInputMode", "single-image"},
            {"filmMode", filmMode.toStdString()},
            {"seconds", seconds},
            {"prompt", filmMode == "prompt" ? trimmed.toStdString() : std::string()}};
}

// Engine and model must match exactly; the enabled flag alone does not suffice.
bool singleFilmReady(const Json& capabilities) {
    return isTrueAt(capabilities, "singleImageFilmEnabled") &&
           textAt(capabilities, "filmEngine") == "minimax" &&
           textAt(capabilities, "filmModel") == "MiniMax-H3";
}

// Creation times are compared as texts, which follows the clock only while they share one format
// and zone. The stable sort leaves operations with equal times in the order in which the map gave
// them.
std::vector<Json> operationsOf(const Json& snapshot) {
    std::vector<Json> operations;
    const Json& map = objectAt(snapshot, "operations");
    for (const auto& [id, operation] : map.items()) {
        if (operation.is_object())
            operations.push_back(operation);
    }
    std::stable_sort(operations.begin(), operations.end(),
                     [](const Json& a, const Json& b) { return createdText(a) < createdText(b); });
    return operations;
}

// The first mention decides the place: a selected result that is also some operation's asset stays
// near the front and is not repeated further down.
QStringList assetIdsOf(const Json& snapshot) {
    QStringList ids;
    const auto add = [&](const QString& id) {
        if (!id.isEmpty() && !ids.contains(id))
            ids << id;
    };
    add(textAt(snapshot, "sourceId"));
    add(textAt(snapshot, "selected"));
    const std::vector<Json> operations = operationsOf(snapshot);
    for (auto it = operations.rbegin(); it != operations.rend(); ++it)
        add(textAt(*it, "assetId"));
    return ids;
}

// When several operations name the same asset, the oldest one decides.
QString kindOfAsset(const Json& snapshot, const QString& assetId) {
    for (const Json& operation : operationsOf(snapshot)) {
        if (textAt(operation, "assetId") == assetId)
            return textAt(operation, "kind");
    }
    return {};
}

QString resultFileName(const QString& uid, const QString& assetId, const QString& kind) {
    const bool film = kind == "film" || kind == "voice";
    return "quick-" + uid + "-" + assetId + (film ? ".mp4" : ".png");
}

// The revision must be an integer because appliesOver() orders snapshots by it.
bool isCompleteSnapshot(const Json& snapshot) {
    return snapshot.is_object() && valueAt(snapshot, "id").is_string() &&
           valueAt(snapshot, "revision").is_number_integer() && objectAt(snapshot, "policy").is_object() &&
           valueAt(objectAt(snapshot, "policy"), "brief").is_object() &&
           valueAt(snapshot, "sourceId").is_string();
}

// With revision 7 shown, an incoming 6 is refused, while 7 and 8 are applied. A revision that
// cannot be read counts as 0, and an empty followed id restricts nothing.
bool appliesOver(const std::optional<QString>& followed, const Json& shown, const Json& incoming) {
    const QString id = textAt(incoming, "id");
    if (followed && !followed->isEmpty() && *followed != id)
        return false;
    if (!shown.is_object() || textAt(shown, "id") != id)
        return true;
    return integerAt(incoming, "revision").value_or(0) >= integerAt(shown, "revision").value_or(0);
}

bool restoresFilmOptions(const Json& shown, const Json& incoming) {
    return !shown.is_object() || textAt(shown, "id") != textAt(incoming, "id");
}

// Works on its own copy of the record. The three entries are erased only if the record already
// names a different project; a record without an id keeps them.
Json recordWithSnapshot(Json record, const Json& snapshot) {
    if (!record.is_object())
        record = Json::object();
    const QString id = textAt(snapshot, "id");
    if (record.contains("id") && textAt(record, "id") != id) {
        for (const char* belongsToTheOld : {"pendingOperation", "audioId", "singleFilmOptions"})
            record.erase(belongsToTheOld);
    }
    record["id"] = id.toStdString();
    record["projectSnapshot"] = snapshot;
    return record;
}

// An empty asset id does not count as unusable, so an operation in review without one is still
// found by reviewOperation().
bool endedUnusable(const Json& operation) {
    const QString assetId = textAt(operation, "assetId");
    return textAt(operation, "state") == "review" && !assetId.isEmpty() && !isServiceId(assetId);
}

std::optional<Json> activeOperation(const std::vector<Json>& operations) {
    return lastWhere(operations, [](const Json& operation) { return isRunning(textAt(operation, "state")); });
}

std::optional<Json> reviewOperation(const std::vector<Json>& operations) {
    return lastWhere(operations, [](const Json& operation) {
        return textAt(operation, "state") == "review" && !endedUnusable(operation);
    });
}

// Looks at the newest operation alone: an earlier failure is no longer reported once another
// operation follows it.
std::optional<Json> failedOperation(const std::vector<Json>& operations) {
    if (operations.empty() ||
        (textAt(operations.back(), "state") != "failed" && !endedUnusable(operations.back())))
        return std::nullopt;
    return operations.back();
}

// Other extensions, and names without a dot, are declared as JPEG.
QString photoMimeByName(const QString& path) {
    const QString extension = path.section(u'.', -1).toLower();
    return extension == "png" ? "image/png" : extension == "webp" ? "image/webp" : "image/jpeg";
}

// From a time written as YYYY-MM-DDTHH:MM:SS, skipping 5 characters and taking 11 leaves
// MM-DDTHH:MM.
QString earlierProjectLabel(const Json& project) {
    // Fixed: the production menu reads its entries as written.
    return QString("이전 제작 %1").arg(textAt(project, "created").mid(5, 11));
}

// The fallbacks replace only null values; an empty text stays empty, and a numeric status is
// written out through textForm().
QString diagnosis(const QString& projectId, const Json& operation) {
    const auto orElse = [&](std::string_view key, const QString& fallback) {
        const Json& value = valueAt(operation, key);
        return value.is_null() ? fallback : textOrNull(operation, key);
    };
    return QStringList{"Starvale R4.1",
                       "project=" + projectId,
                       "operation=" + textAt(operation, "id"),
                       "state=" + textAt(operation, "state"),
                       "phase=" + orElse("phase", "legacy"),
                       "code=" + orElse("errorCode", "unrecorded"),
                       "http=" + orElse("providerStatus", "-")}
        .join('\n');
}

} // namespace sv::quick
