/*
 * Runs the start-up step once at a time and turns its outcome into the state and texts that the
 * start-up view shows. State changes go through `enter`, which notifies the view.
 */
#include "app/startup/startup_gate.h"

#include "core/language/app_language.h"

namespace sv {

CorvelStartupGate::CorvelStartupGate(std::function<Task<>()> step, const QString& deviceLanguage)
    : step_(std::move(step)), korean_(AppLanguage::defaultForDevice(deviceLanguage) == "ko") {}

Task<> CorvelStartupGate::run() {
    // Only a first run or a retry after a failure gets through, so a second call while the step is
    // busy does not start it twice.
    if (state_ != State::Idle && state_ != State::Failed)
        co_return;
    enter(State::Busy);
    try {
        co_await step_();
    } catch (const std::exception&) {
        enter(State::Failed);
        co_return;
    }
    // The state changes before the signal, so listeners of `becameReady` already find `isReady()`
    // true.
    enter(State::Ready);
    emit becameReady();
}

void CorvelStartupGate::refuse(const QString& problem) {
    problem_ = problem;
    enter(State::Refused);
}

void CorvelStartupGate::enter(State state) {
    state_ = state;
    emit changed();
}

QString CorvelStartupGate::waitingText() const {
    return korean_ ? "무대를 준비하고 있습니다" : "Getting your stage ready";
}

QString CorvelStartupGate::errorText() const {
    if (state_ == State::Refused)
        return (korean_ ? "설정 파일을 읽을 수 없습니다.\n" : "The settings file cannot be read.\n") +
               problem_;
    if (state_ != State::Failed)
        return {};
    return korean_ ? "앱을 준비하지 못했습니다. 다시 시도해 주세요."
                   : "Could not prepare the app. Please try again.";
}

QString CorvelStartupGate::retryText() const {
    if (state_ != State::Failed)
        return {};
    return korean_ ? "다시 시도" : "Try again";
}

} // namespace sv
