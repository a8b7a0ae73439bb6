#include "account/enrollment/enrollment_model.h"

#include "account/enrollment/age_rule.h"
#include "base/settings.h"
#include "ui/links/corvel_link.h"
#include "ui/links/legal_links.h"

namespace sv {

EnrollmentModel::EnrollmentModel(ScreenContext context, MemberEnrollmentRoute route)
    : AccountScreen(std::move(context)), access_(std::move(route.access)), birth_(route.initialBirth) {
    if (route.failure)
        fail(route.failure);
}

void EnrollmentModel::start() {
    if (!access_ && !failure_)
        reload();
}

EnrollmentModel::Step EnrollmentModel::step() const {
    static const QHash<QString, Step> steps{{"email_verification_required", Step::Verification},
                                            {"registration_required", Step::Registration},
                                            {"guardian_required", Step::Guardian},
                                            {"not_eligible", Step::NotEligible},
                                            {"active", Step::Active}};
    return access_ && isSameUser() ? steps.value(textAt(*access_, "state"), Step::Unlisted) : Step::None;
}

bool EnrollmentModel::needsAccount() const {
    return !isMember() || (failure_ && failure_->code == "authentication");
}

QString EnrollmentModel::recoveryTitle() const {
    if (needsAccount())
        return translatable("계정부터 연결해 주세요");
    if (!failure_)
        return {};
    return failure_->code == "service_unavailable" ? translatable("가입 서비스 연결을 준비 중이에요")
                                                   : translatable("가입 상태를 다시 확인할게요");
}

QString EnrollmentModel::recoveryBody() const {
    if (needsAccount())
        return translatable("회원가입 또는 로그인 후 이 화면에서 이어갈 수 있습니다.");
    if (!failure_)
        return {};
    if (failure_->code == "service_unavailable")
        return translatable("현재 가입 확인 서비스가 응답하지 않습니다. 연결을 다시 확인하거나, 스타일 "
                            "예시를 먼저 둘러보세요.");
    return failure_->message();
}

QString EnrollmentModel::birthLabel() const {
    return sv::birthLabel(birth_);
}

bool EnrollmentModel::hasTerms() const {
    return CorvelLegalLinks::hasTerms(settings());
}

void EnrollmentModel::openTerms() {
    launch(openCorvelLink(this, settings().termsUrl));
}

void EnrollmentModel::saveRegistration() {
    if (canRegister())
        launch(run(&EnrollmentModel::sendRegistration));
}

Task<> EnrollmentModel::run(Task<> (EnrollmentModel::*job)()) {
    if (isBusy())
        co_return;
    failure_.reset();
    notice_.clear();
    const auto busy = occupy();
    try {
        if (!isSameUser())
            throw CloudFailure(translatable("같은 계정으로 다시 로그인해 주세요."), "authentication");
        co_await (this->*job)();
    } catch (const std::exception&) {
        fail(std::current_exception());
    }
}

Task<> EnrollmentModel::readAccess() {
    access_ = co_await cloud().call("GET", "/v1/member/access");
}

Task<> EnrollmentModel::sendRegistration() {
    const int age = memberAge(*birth_, todayInKorea(clock()));
    if (age < youngestMember)
        throw CloudFailure(translatable("서비스 가입은 만 13세부터 가능합니다."));
    // Nothing about a child is sent before the guardian has agreed.
    if (Json access = access_.value_or(Json::object());
        age == youngestMember && !isTrueAt(access, "guardianPreapproved")) {
        access.update({{"state", "guardian_required"}, {"preRegistration", true}});
        access_ = std::move(access);
        co_return;
    }
    const Json body{{"birthDate", birth_->toString(Qt::ISODate)},
                    {"termsAccepted", true},
                    {"consentVersion", "member-media-v1"}};
    access_ = co_await cloud().call("POST", "/v1/member/register", body);
}

Task<> EnrollmentModel::askGuardian() {
    if (phone_.trimmed().isEmpty())
        throw CloudFailure(translatable("보호자 휴대전화 번호를 입력해 주세요."));
    Json body{{"phone", phone_.trimmed()}};
    if (access_ && isTrueAt(*access_, "preRegistration"))
        body["preRegistration"] = true;
    co_await cloud().call("POST", "/v1/member/guardian-sms", body);
    notice_ =
        translatable("보호자 문자 요청이 접수되었습니다. 문자 링크에서 앱 가입 없이 동의할 수 있습니다.");
}

// Another account would have closed this page, so what was entered here stays.
Task<> EnrollmentModel::visitLogin() {
    co_await open(LoginRoute{.requireEnrollment = false});
    if (!isCurrent())
        co_return;
    access_.reset();
    failure_.reset();
    if (isMember())
        reload();
    emit changed();
}

Task<> EnrollmentModel::pickBirth() {
    if (const auto picked = co_await open(birthPicker(tr("생년월일"), birth_, todayInKorea(clock())))) {
        birth_ = picked;
        emit changed();
    }
}

void EnrollmentModel::fail(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CloudFailure& failure) {
        failure_ = failure;
    } catch (const std::exception&) {
        failure_ = CloudFailure(
            translatable("가입 정보를 불러오지 못했습니다. 입력한 내용은 이 화면에 유지됩니다."));
    }
}

} // namespace sv
