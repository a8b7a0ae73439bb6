/*
 * Keeps the operators' last good settings in memory; a failed load or an answer without a `values`
 * object leaves them as they were and emits nothing.
 */
#include "desktop/runtime/operator_runtime.h"

#include "cloud/api/cloud_api.h"
#include "core/language/tr.h"

namespace sv {

OperatorRuntime::OperatorRuntime(std::shared_ptr<CloudApi> api, std::shared_ptr<Clock> clock)
    : api_(std::move(api)), clock_(std::move(clock)) {}

Task<> OperatorRuntime::refresh() {
    if (finishedAt_ && clock_->elapsed() - *finishedAt_ < 30s)
        co_return;
    // load() uses members after its wait, so the object must outlive it.
    const auto self = keepAlive();
    co_await flight_.run({}, [this] { return load(); });
}

Task<> OperatorRuntime::load() {
    Json answer;
    try {
        answer = co_await api_->call("GET", "/v1/runtime-settings");
    } catch (const Failure&) {
        // The screens keep what they have.
    }
    // The 30 seconds count from the end of a load, not from its start.
    finishedAt_ = clock_->elapsed();
    if (const Json& values = valueAt(answer, "values"); values.is_object()) {
        values_ = values;
        emit changed();
    }
}

bool OperatorRuntime::feature(std::string_view key) const {
    // A missing key or the string "false" also differs from the boolean, so the feature stays on.
    return valueAt(objectAt(values_, "features"), key) != Json(false);
}

QString OperatorRuntime::text(const Json& entry) {
    const Json& korean = valueAt(entry, "ko");
    const Json& wording = languageCode() == "ko" && !korean.is_null() ? korean : valueAt(entry, "en");
    return textForm(wording);
}

} // namespace sv
