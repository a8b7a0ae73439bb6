/*
 * Keeps the ids of the member's consents and withdraws one of them after a confirmation. read()
 * replaces the ids, withdraw() adds to stopped_ once the service has accepted, and stopped() joins
 * the two. A reload leaves stopped_ alone, so earlier withdrawals still show.
 */
#include "account/makeup/makeup_privacy_model.h"

#include "routes/common_routes.h"

namespace sv {

// The flags follow the order of consents_: with a, b and c listed and b withdrawn, they are false,
// true, false.
QList<bool> MakeupPrivacyModel::stopped() const {
    QList<bool> flags;
    for (const QString& id : consents_)
        flags << stopped_.contains(id);
    return flags;
}

Task<> MakeupPrivacyModel::read() {
    if (!mayRequest())
        co_return;
    const auto busy = occupy();
    try {
        const Json consents = co_await records("consents", "consents");
        consents_.clear();
        for (const Json& consent : consents)
            consents_ << textAt(consent, "id");
        failed_ = false;
    } catch (const Failure&) {
        failed_ = true;
    }
}

Task<> MakeupPrivacyModel::withdraw(QString consentId) {
    if (!mayRequest() || !consents_.contains(consentId))
        co_return;
    const auto confirmed = co_await open(ConfirmRoute{.title = tr("서비스 개선용 사용을 중지할까요?"),
                                                      .text = tr("영상 공개 공유 동의는 별도로 유지돼요."),
                                                      .cancelLabel = tr("취소"),
                                                      .confirmLabel = tr("사용 중지")});
    // Closing the dialog without an answer counts as a no. The right to request is checked again
    // because it may have changed while the dialog was open.
    if (!confirmed.value_or(false) || !mayRequest())
        co_return;
    const auto busy = occupy();
    try {
        co_await beauty().request("consents/" + pathSegment(consentId) + "/withdraw", Json::object());
        stopped_ << consentId;
    } catch (const Failure&) {
        message("사용 중지를 완료하지 못했어요. 다시 확인해 주세요.");
    }
}

} // namespace sv
