/*
 * Makes a row of images one step at a time from a stored plan, with the record in the store
 * deciding which step is current. createImage leads to createFor, which plans, resumes or advances
 * the record, then to send, which posts the step, and to follow, which polls until its answer
 * settles. Answers for the sequence pass through saveResponse, which validates them, stores them
 * and only then puts them in latest_. The key is computed from the member's present inputs, so
 * active is called after waits to stop work whose inputs have changed meanwhile.
 */
#include "creation/taste/sequential_taste_controller.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/media/image_type.h"
#include "cloud/api/cloud_api.h"
#include "cloud/api/ids.h"
#include "cloud/api/own_beauty_client.h"
#include "cloud/content/stage_source_loader.h"
#include "cloud/jobs/failure_case.h"
#include "cloud/jobs/unknown_job.h"
#include "core/language/tr.h"
#include "core/store/corvel_store.h"
#include "core/store/shared_keys.h"
#include "creation/consultation/image_consultation.h"
#include "creation/taste/sequence_answer.h"

#include <QFileInfo>

namespace sv {
namespace {

constexpr qint64 largestPortrait = 12 * 1024 * 1024;

bool isSafeFileName(const QString& name) {
    return !name.contains("..") && !name.contains('/') && !name.contains('\\');
}

/// Keeps a copy of a reference under its digest's name. A file of that name with other bytes, such as one
/// that a crash cut short, is written again.
void keepReferenceCopy(const QString& file, const QByteArray& bytes, const QString& digest) {
    if (QFileInfo(file).isFile() && sha256HexOfFile(file) == digest)
        return;
    writeFileAtomically(file, bytes);
}

/// Nothing for a file that is empty or larger than a portrait may be.
std::optional<QByteArray> readPortrait(const QString& file) {
    // The size is looked at before reading, so an oversized file is turned away without being
    // loaded into memory.
    const qint64 size = QFileInfo(file).size();
    if (size < 1 || size > largestPortrait)
        return std::nullopt;
    return readFile(file, largestPortrait);
}

} // namespace

SequentialTasteController::SequentialTasteController(TasteServices services, QString uid,
                                                     CurrentMember currentUid, const Clock& clock,
                                                     std::function<Task<bool>(Duration)> pause)
    : TasteEntryController(std::move(services), std::move(uid), std::move(currentUid)),
      clock_(clock),
      pause_(std::move(pause)) {}

// The key is computed afresh from the store at each call and not cached. The whole preferences
// value goes into the digest, so a change to any part of it leads to another key, and the earlier
// record stays under its own.
QString SequentialTasteController::sequenceKey() const {
    Json answers = Json::array();
    for (const QString& answer : imageAnswers(*services_.store))
        answers.push_back(answer);
    const Json inputs = Json::array({services_.store->value(stylePreferencesKey), std::move(answers)});
    return "imageSequenceV1:" + uid_ + ':' + sha256Hex(encodeJson(inputs));
}

// Throws when the member has changed, which is why the queries that must answer quietly ask
// isSameMember() first.
std::optional<Json> SequentialTasteController::record() const {
    check();
    Json stored = services_.store->value(sequenceKey().toStdString());
    return stored.is_object() ? std::optional(std::move(stored)) : std::nullopt;
}

bool SequentialTasteController::hasPending() const {
    return isSameMember() && record().has_value();
}

bool SequentialTasteController::finished() const {
    if (!isSameMember())
        return false;
    // The steps count from 0, so the last has index 7 and its success brings "next" to 8.
    // createFor does not advance past that point, so "latest" stays in the record and the answer
    // stays true.
    const Json latest = valueAt(record().value_or(Json()), "latest");
    return latest.is_object() && integerAt(latest, "next") == sequenceLength;
}

// A sequence record takes precedence over a single job, here and in resultModel and resultPath.
// The three must agree, or an answer would be fetched from one kind of job and verified as the
// other.
std::optional<Json> SequentialTasteController::pending() {
    if (const std::optional<Json> stored = record())
        return Json{{"requestId", valueAt(*stored, "id")}, {"model", sequenceModel}};
    return TasteEntryController::pending();
}

QString SequentialTasteController::resultModel() {
    return record() ? QString(sequenceModel) : TasteEntryController::resultModel();
}

QString SequentialTasteController::resultPath() {
    // A record with id "abc" and "submitted" 2 gives "/v1/taste/sequences/abc/2".
    if (const std::optional<Json> stored = record())
        return "/v1/taste/sequences/" + textAt(*stored, "id") + '/' +
               QString::number(integerAt(*stored, "submitted").value_or(0));
    return TasteEntryController::resultPath();
}

// latestKey_ tells where latest_ came from: the bare key marks an answer of the sequence, and the
// key behind "legacy:" marks one of the single job. Either counts only while the key still matches
// the present inputs.
bool SequentialTasteController::succeeded() {
    if (!isSameMember() || !latestKey_)
        return false;
    const QString key = sequenceKey();
    bool current = *latestKey_ == "legacy:" + key;
    if (!current && *latestKey_ == key && latest_) {
        const std::optional<Json> stored = record();
        // After createFor has moved the record on, latest_ still holds the image before it.
        // Comparing the indexes keeps that older success from passing for the new step.
        current = stored && valueAt(*latest_, "index") == valueAt(*stored, "submitted");
    }
    return current && isVerifiedAnswer(resultModel());
}

bool SequentialTasteController::resultUnusable() const {
    if (!isSameMember() || !unusable_)
        return false;
    // The mark holds for one key and one index, so it stops applying by itself once the inputs
    // change or the sequence moves on.
    const std::optional<Json> stored = record();
    return stored && unusable_->first == sequenceKey() && unusable_->second == valueAt(*stored, "submitted");
}

void SequentialTasteController::active(const QString& key) const {
    check();
    if (sequenceKey() != key)
        throw StateError(translatable("사진 선택이 바뀌었습니다."));
}

// The key is taken before the request, so that saveResponse can refuse the answer if the inputs
// changed while it was under way. Without a record there is nothing to ask and latest_ stays as it
// is.
Task<> SequentialTasteController::refresh() {
    const QString key = sequenceKey();
    const std::optional<Json> stored = record();
    if (!stored)
        co_return;
    Json answer = co_await services_.cloud->call("GET", resultPath());
    unknown_.clear();
    co_await saveResponse(key, std::move(answer));
}

Task<> SequentialTasteController::loadExisting() {
    if (record()) {
        co_await refresh();
    } else if (TasteEntryController::pending()) {
        // refreshSingle is called directly, since refresh is overridden here and returns at once
        // without a record.
        co_await refreshSingle();
        latestKey_ = "legacy:" + sequenceKey();
    }
}

Task<> SequentialTasteController::storeRecord(QString key, Json stored) {
    co_await services_.store->set(key.toStdString(), std::move(stored));
}

// The store is written before the members change, so a failed write leaves latest_ as it was. The
// second active() is needed because the inputs may change during the write; the answer then stays
// in the record of its own key but is not shown for the new inputs.
Task<> SequentialTasteController::saveResponse(QString key, Json answer) {
    active(key);
    std::optional<Json> stored = record();
    if (!stored)
        throw StateError(translatable("생성 결과를 확인하지 못했습니다."));
    try {
        checkSequenceAnswer(*stored, answer);
    } catch (const UnusableResult&) {
        // The record is left untouched here, so the step remains current while resultUnusable()
        // reports it.
        unusable_.emplace(key, valueAt(*stored, "submitted"));
        throw;
    }
    unusable_.reset();
    (*stored)["latest"] = answer;
    co_await storeRecord(key, std::move(*stored));
    active(key);
    latest_ = std::move(answer);
    loaded_ = true;
    latestKey_ = key;
}

Task<Json> SequentialTasteController::planPortrait(QString key, Json portrait) {
    const auto name = optionalText(valueAt(portrait, "file"));
    // The name comes from stored preferences and is joined to the account's folder, so names with
    // separators or ".." are refused before a path is made of them.
    if (!name || name->isEmpty() || !isSafeFileName(*name))
        throw StateError(translatable("개인 사진을 확인해 주세요."));
    const QString file = services_.store->pathFor(*name);
    const std::optional<QByteArray> bytes = co_await inBackground([file] { return readPortrait(file); });
    active(key);
    if (!bytes)
        throw StateError(translatable("개인 사진을 확인해 주세요."));
    const QString digest = co_await inBackground([&bytes] { return sha256Hex(*bytes); });
    // A portrait recorded without a digest is accepted as it is; the plan then carries the digest
    // just computed.
    if (const auto recorded = optionalText(valueAt(portrait, "sha256")); recorded && *recorded != digest)
        throw StateError(translatable("개인 사진 원본이 바뀌었습니다."));
    const QString assetId =
        co_await uploadWithOwnClient(services_.cloud, file, textAt(portrait, "mime", "image/jpeg"));
    active(key);
    co_return Json{{"assetId", assetId}, {"sha256", digest}};
}

// The upload takes a file, so the loaded bytes are first written to the account's folder. Naming
// the file by digest lets the same picture be reused by later plans instead of being written
// again.
Task<Json> SequentialTasteController::planReference(QString key, Json reference) {
    const auto loaded = co_await services_.images.load(textForm(valueAt(reference, "imageRef")));
    active(key);
    const QString file =
        services_.store->pathFor("sequence-ref-" + loaded->sha256 + '.' + imageExtensionFor(loaded->mime));
    co_await inBackground([file, loaded] { keepReferenceCopy(file, loaded->bytes, loaded->sha256); });
    const QString assetId = co_await uploadWithOwnClient(services_.cloud, file, loaded->mime);
    active(key);
    co_return Json{{"id", valueAt(reference, "id")},
                   {"imageRef", valueAt(reference, "imageRef")},
                   {"sha256", loaded->sha256},
                   {"assetId", assetId}};
}

// input() may fill up the member's selection with random catalogue images, so two calls can give
// different plans. Storing the result in the record is what keeps the same references for all
// later steps.
Task<Json> SequentialTasteController::makePlan(QString key) {
    const Json taste = co_await input();
    active(key);
    const Json& references = listAt(taste, "references");
    // input() accepts one to five references, but a sequence needs exactly five; fewer arrive when
    // the catalogue could not fill the gap.
    if (references.size() != 5)
        throw StateError(translatable("샘플 사진 5장을 선택해 주세요."));
    const QStringList answers = imageAnswers(*services_.store);
    if (std::ranges::any_of(answers, &QString::isEmpty))
        throw StateError(translatable("루미의 선택 3가지를 골라 주세요."));
    const Json preferences = services_.store->value(stylePreferencesKey);
    if (!preferences.is_object())
        throw StateError(translatable("선택한 취향 이미지를 확인해 주세요."));

    Json portrait = nullptr;
    if (const Json& own = valueAt(preferences, "portrait"); own.is_object())
        portrait = co_await planPortrait(key, own);
    Json planned = Json::array();
    for (const Json& reference : references)
        planned.push_back(co_await planReference(key, reference));
    Json spoken = Json::array();
    for (const QString& answer : answers)
        spoken.push_back(answer);
    co_return Json{
        {"references", std::move(planned)}, {"portrait", std::move(portrait)}, {"answers", spoken}};
}

Task<> SequentialTasteController::createImage() {
    check();
    if (creating_)
        co_return;
    // Set before the first wait, so a second press during the work finds it and returns. Both the
    // failing and the normal way out must clear it, or no further image could be started.
    creating_ = true;
    // A press asks for the step again, and follows it as before.
    unknown_.clear();
    const QString key = sequenceKey();
    try {
        co_await createFor(key);
    } catch (...) {
        creating_ = checking_ = false;
        throw;
    }
    creating_ = checking_ = false;
}

// Brings the record to the step that is to be sent, then sends and follows it. Without a record it
// plans step 0. With one it first asks how the current step stands, and either returns to let that
// be seen, keeps the index to ask again, or moves to the next index.
Task<> SequentialTasteController::createFor(QString key) {
    if (!record()) {
        Json plan = co_await makePlan(key);
        active(key);
        // The record with its id is stored before anything is sent, so a lost answer can still be
        // asked for under that id.
        co_await storeRecord(key,
                             {{"id", CloudApi::requestId()}, {"plan", std::move(plan)}, {"submitted", 0}});
        active(key);
    } else {
        // An image that finishes unseen is shown first: only a member who has seen it moves the sequence on.
        const bool shown = succeeded();
        // co_await is not allowed inside a handler, so the handler only notes the case and the new
        // planning follows after it.
        bool unknown = false;
        try {
            // This can replace latest_, so whether the member had already seen the image had to be
            // read before it.
            co_await refresh();
        } catch (const std::exception& failure) {
            if (classifyFailure(failure) != FailureCase::Unknown)
                throw;
            unknown = true;
        }
        if (unknown) {
            active(key);
            Json stored = *record();
            // Nothing was ever accepted, so the uploads may be gone too: plan again, under the same id.
            if (valueAt(stored, "latest").is_null() && integerAt(stored, "submitted") == 0) {
                Json plan = co_await makePlan(key);
                active(key);
                stored["plan"] = std::move(plan);
                co_await storeRecord(key, std::move(stored));
            }
        }
        active(key);
        // Read again, because the refresh or the new plan may have rewritten the record since.
        Json stored = *record();
        const Json latest = valueAt(stored, "latest");
        // With no answer kept for this step, the index stays and the same step is sent below.
        if (latest.is_object()) {
            if (textAt(latest, "state") != "succeeded" || !shown)
                co_return; // still being made, or just made
            const std::optional<qint64> next = integerAt(latest, "next");
            if (next == sequenceLength)
                co_return;
            if (next != integerAt(stored, "submitted").value_or(-1) + 1)
                throw StateError(translatable("생성 순서를 확인해 주세요."));
            // With step 2 done, "next" is 3 and becomes "submitted", while step 2's answer moves
            // to "previous". The empty "latest" marks step 3 as unanswered, and a later press then
            // sends step 3 again instead of moving on.
            stored["submitted"] = *next;
            stored["previous"] = latest;
            stored["latest"] = nullptr;
            co_await storeRecord(key, std::move(stored));
            active(key);
        }
    }
    co_await send(key);
    co_await follow(key);
}

Task<> SequentialTasteController::send(QString key) {
    checking_ = true;
    const Json stored = *record();
    Json body{{"sequenceId", valueAt(stored, "id")},
              {"plan", valueAt(stored, "plan")},
              {"index", valueAt(stored, "submitted")},
              {"consent", true}};
    // The wish to pay with points is used up before the call, so it applies to this one request
    // even if that fails.
    if (std::exchange(usePointsOnce_, false))
        body["usePoints"] = true;
    std::optional<Json> answer;
    try {
        answer = co_await services_.cloud->call("POST", "/v1/taste/sequences", std::move(body));
    } catch (const std::exception& failure) {
        // The request may have reached the service: it is asked about, never sent again.
        if (classifyFailure(failure) != FailureCase::MayHaveArrived)
            throw;
    }
    // Outside the try block, so an answer that fails validation is reported and not taken for a
    // lost request. With no answer, follow() finds out what became of the step.
    if (answer)
        co_await saveResponse(key, std::move(*answer));
}

// A step that the service accepted is not given up on one "not found": it may not have caught up yet.
Task<> SequentialTasteController::follow(QString key) {
    unknown_.clear();
    // Sixty rounds with three-second pauses come to about three minutes, plus the time of the
    // requests. Running out is no error: the record stays, and the next press takes the step up
    // again.
    for (int round = 0; round < mostRounds; ++round) {
        active(key);
        const std::optional<Json> stored = record();
        // Looked at before the first pause, so an answer that send() already brought in finished
        // ends the follow without waiting. The index check skips an answer left over from the step
        // before.
        if (latestKey_ == key && latest_ && stored &&
            valueAt(*latest_, "index") == valueAt(*stored, "submitted")) {
            const QString state = textAt(*latest_, "state");
            if (state == "succeeded" || state == "unknown")
                co_return;
        }
        // A false answer means that the follow may not go on, so it ends quietly with the record
        // in place.
        if (!co_await pause_(followInterval))
            co_return;
        try {
            co_await refresh();
            unknown_.clear();
        } catch (const std::exception& failure) {
            if (unknown_.readPast(failure))
                continue;
            // The record keeps the step, so the next press asks for it again and pays nothing more.
            if (unknown_.isGivenUp()) {
                throw StateError(translatable(
                    "앞서 만든 화보를 아직 찾지 못했어요. 잠시 후 다시 누르면 같은 화보를 다시 찾아봐요."));
            }
            throw;
        }
    }
}

} // namespace sv
