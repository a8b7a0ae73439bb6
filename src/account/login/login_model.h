#pragma once

#include "account/account_screen.h"
#include "account/login/login_messages.h"
#include "routes/account_routes.h"

namespace sv {

class MemberAuth;

/// A guest signs in or up, a new member confirms the address, and a verified one returns to the caller.
/// A sign-in closes this screen in the middle of its own task, which goes on.
class LoginModel : public AccountScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Step step READ step NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    /// The step's page guide: `key`, `korean` and `english`.
    Q_PROPERTY(QVariantMap guide READ guide NOTIFY changed)
    Q_PROPERTY(bool serviceReady READ isServiceReady NOTIFY changed)
    Q_PROPERTY(QString address READ address NOTIFY changed)

    Q_PROPERTY(QString email MEMBER email_ NOTIFY changed)
    Q_PROPERTY(QString password MEMBER password_ NOTIFY changed)
    Q_PROPERTY(QString birthLabel READ birthLabel NOTIFY changed)
    Q_PROPERTY(bool tooYoung READ isTooYoung NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)

    /// Both are source texts, and empty when there is nothing to say.
    Q_PROPERTY(QString notice MEMBER notice_ NOTIFY changed)
    Q_PROPERTY(QString error MEMBER error_ NOTIFY changed)
    Q_PROPERTY(bool offersLogin READ offersLogin NOTIFY changed)
    Q_PROPERTY(bool offersReset READ offersReset NOTIFY changed)

public:
    enum class Step { Entry, New, Verify, Ready };
    Q_ENUM(Step)

    LoginModel(ScreenContext context, LoginRoute route)
        : AccountScreen(std::move(context)), route_(std::move(route)) {}

    Step step() const;
    QString title() const;
    QString headline() const;
    QVariantMap guide() const;
    bool isServiceReady() const;
    QString address() const;
    QString birthLabel() const;
    bool isTooYoung() const { return birth_ && !isAgeAllowed(); }
    bool canSubmit() const { return !isBusy() && isAgeAllowed() && isServiceReady(); }
    bool offersLogin() const { return method_ == LoginMethod::email && errorCode_ == "email-already-in-use"; }
    bool offersReset() const {
        return !isMember() && isServiceReady() && offerPasswordReset(method_, errorCode_);
    }

    Q_INVOKABLE void submitEmail();
    Q_INVOKABLE void continueWithGoogle();
    /// Checks the verification, and returns to the caller once nothing is missing.
    Q_INVOKABLE void proceed() { launch(authenticate(Attempt::Check)); }
    Q_INVOKABLE void signOut() { launch(authenticate(Attempt::SignOut)); }
    Q_INVOKABLE void sendMail(bool reset) { launch(mail(reset)); }
    Q_INVOKABLE void retryService() { launch(reconnect()); }
    Q_INVOKABLE void chooseBirth() { launch(pickBirth()); }
    Q_INVOKABLE void openEnrollment() { open(MemberEnrollmentRoute{}); }
    Q_INVOKABLE void switchMode();
    Q_INVOKABLE void loginInstead();

private:
    enum class Attempt { Email, Google, Check, SignOut };

    void start() override;
    /// A Google sign-in ends with the page, so that its port does not wait for a member who has gone.
    void stop() override { closing_.request_stop(); }
    MemberAuth& auth() const;
    bool isAgeAllowed() const;

    Task<> authenticate(Attempt attempt);
    Task<> perform(Attempt attempt);
    Task<> emailLogin();
    Task<> completeSignIn();
    void explain(const std::exception& failure);

    Task<> mail(bool reset);
    Task<> reconnect();
    Task<> pickBirth();

    LoginRoute route_;
    bool signingUp_ = false;
    QString email_;
    QString password_;
    std::optional<QDate> birth_;
    LoginMethod method_ = LoginMethod::email;
    QString notice_;
    QString error_;
    QString errorCode_;
    std::stop_source closing_;
};

} // namespace sv
