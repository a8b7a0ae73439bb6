/*
 * Keeps a copy of a request in the store until its outcome is settled, so that a repeat carries
 * the same request id. `submit` stores or joins an entry and `retry` takes up one that is stored;
 * both end in `sendEntry`, which alone decides whether the entry goes. An entry holds the path,
 * the input as the caller gave it, for comparison, and the body with its request id, for sending.
 */
#include "beauty/journal/request_journal.h"

#include "cloud/api/cloud_api.h"
#include "cloud/api/cloud_failure.h"
#include "cloud/jobs/failure_case.h"
#include "core/language/tr.h"
#include "core/store/corvel_store.h"

namespace sv {

std::string BeautyRequestJournal::key() const {
    return ("makeupPending:" + uid_).toStdString();
}

void BeautyRequestJournal::check() const {
    if (uid_.isEmpty() || uid_ != currentMember_())
        throw StateError(translatable("같은 계정으로 요청 상태를 확인해 주세요."));
}

std::optional<Json> BeautyRequestJournal::read() const {
    check();
    const Json entry = store_->value(key());
    if (!entry.is_object())
        return std::nullopt;
    return entry;
}

Task<Json> BeautyRequestJournal::submit(QString path, Json body, Send send) {
    check();
    // Encoded before the request id goes in: with the id inside, two attempts at the same request
    // would never compare equal.
    const std::string input = encodeJson(body).toStdString();
    std::optional<Json> pending;
    bool created = false;
    // Lookup and write share one change of the store. A pending request with another path or input
    // throws here, before `state` is touched and before anything is sent.
    co_await store_->change([&, key = key()](Json& state) {
        if (const auto found = state.find(key); found != state.end() && found->is_object()) {
            if (textAt(*found, "path") != path || valueAt(*found, "input") != input)
                throw StateError(
                    translatable("이전 요청 상태를 먼저 확인해 주세요. 내용을 바꿔 재요청하지 않습니다."));
            pending = *found;
            created = false;
            return;
        }
        Json sent = body;
        sent["requestId"] = CloudApi::requestId();
        pending = Json{{"path", path}, {"input", input}, {"body", sent}};
        state[key] = *pending;
        created = true;
    });
    co_return co_await sendEntry(*pending, std::move(send), created);
}

Task<Json> BeautyRequestJournal::retry(Send send, std::optional<Json> expected) {
    std::optional<Json> entry = expected ? expected : read();
    if (!entry)
        throw StateError(translatable("복구할 요청이 없습니다."));
    // Never counts as a first send: an earlier one may have arrived, so even an outright refusal
    // now leaves the entry in place.
    co_return co_await sendEntry(*entry, std::move(send), false);
}

Task<Json> BeautyRequestJournal::sendEntry(Json entry, Send send, bool firstSend) {
    check();
    const Json body = objectAt(entry, "body");
    const QString requestId = textAt(body, "requestId");
    // A handler cannot contain `co_await`, so the refusal is kept here and thrown again once the
    // entry has been removed.
    std::exception_ptr refused;
    Json answer;
    try {
        answer = co_await send(textAt(entry, "path"), body);
    } catch (const std::exception& failure) {
        if (!firstSend || !refusesRequestOutright(failure))
            throw;
        refused = std::current_exception();
    }
    if (refused) {
        check();
        co_await removeEntry(requestId);
        std::rethrow_exception(refused);
    }
    // The member may have changed during the send. The check then throws and the entry stays for
    // its owner.
    check();
    if (textAt(answer, "id").isEmpty())
        throw StateError(translatable("접수 결과를 확인하지 못했습니다. 같은 요청으로 복구해 주세요."));
    co_await removeEntry(requestId);
    co_return Json(answer);
}

// Only the entry of this very request id goes: an answer to an old request never removes a newer one.
Task<> BeautyRequestJournal::removeEntry(QString requestId) {
    co_await store_->change([key = key(), requestId](Json& state) {
        const auto found = state.find(key);
        if (found != state.end() && found->is_object() &&
            textAt(objectAt(*found, "body"), "requestId") == requestId)
            state.erase(found);
    });
}

// Both the classification and the status must agree. A 422 read as `Refused` gives true; a 409 or
// 500 gives false whatever the reading, and the entry stays.
bool refusesRequestOutright(const std::exception& failure) {
    const auto* refusal = dynamic_cast<const BeautyApiException*>(&failure);
    const FailureCase reading = classifyFailure(failure);
    if (!refusal || (reading != FailureCase::Refused && reading != FailureCase::Unknown))
        return false;
    return refusal->status == 400 || refusal->status == 402 || refusal->status == 403 ||
           refusal->status == 404 || refusal->status == 422;
}

} // namespace sv
