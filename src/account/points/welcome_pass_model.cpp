#include "account/points/welcome_pass_model.h"

namespace sv {

QString WelcomePassModel::text() const {
    // Fixed: the banner's texts are Korean in every language
    static const QHash<QString, QString> texts{
        {"available", "가입 선물 · 무료 영상 1편 (최대 12초)"},
        {"reserved", "무료 영상 제작 중 · 기존 작업 결과를 확인해 주세요."},
        {"consumed", "가입 선물 사용 완료 · 완성된 영상을 확인해 주세요."}};
    // Fixed: the banner's texts are Korean in every language
    return failed_ ? "무료 제작권을 확인하지 못했습니다." : texts.value(state_, "무료 제작권 확인 중…");
}

Task<> WelcomePassModel::read() {
    const int request = ++requests_;
    if (!isSameUser())
        co_return;
    std::optional<Json> answer;
    try {
        answer = co_await cloud().call("GET", "/v1/welcome");
    } catch (const Failure&) {
        // Shown below, unless a newer read has started.
    }
    if (request != requests_ || !isSameUser())
        co_return;
    failed_ = !answer;
    state_ = answer ? textAt(*answer, "state") : QString();
    emit changed();
}

} // namespace sv
