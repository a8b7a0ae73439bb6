#pragma once

#include "account/account_screen.h"
#include "routes/account_routes.h"

namespace sv {

/// Leads a member through what the service still asks for. The service decides every state.
class EnrollmentModel : public AccountScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Step step READ step NOTIFY changed)
    /// Empty while nothing needs recovering. Both are source texts.
    Q_PROPERTY(QString recoveryTitle READ recoveryTitle NOTIFY changed)
    Q_PROPERTY(QString recoveryBody READ recoveryBody NOTIFY changed)
    Q_PROPERTY(bool needsAccount READ needsAccount NOTIFY changed)
    Q_PROPERTY(QString notice MEMBER notice_ NOTIFY changed)
    Q_PROPERTY(QString birthLabel READ birthLabel NOTIFY changed)
    Q_PROPERTY(bool accepted MEMBER accepted_ NOTIFY changed)
    Q_PROPERTY(QString phone MEMBER phone_ NOTIFY changed)
    Q_PROPERTY(bool canRegister READ canRegister NOTIFY changed)
    Q_PROPERTY(bool hasTerms READ hasTerms CONSTANT)

public:
    enum class Step { None, Verification, Registration, Guardian, NotEligible, Active, Unlisted };
    Q_ENUM(Step)

    EnrollmentModel(ScreenContext context, MemberEnrollmentRoute route);

    Step step() const;
    QString recoveryTitle() const;
    QString recoveryBody() const;
    bool needsAccount() const;
    QString birthLabel() const;
    bool canRegister() const { return !isBusy() && birth_ && accepted_; }
    bool hasTerms() const;

    Q_INVOKABLE void reload() { launch(run(&EnrollmentModel::readAccess)); }
    Q_INVOKABLE void saveRegistration();
    Q_INVOKABLE void invite() { launch(run(&EnrollmentModel::askGuardian)); }
    Q_INVOKABLE void account() { launch(visitLogin()); }
    Q_INVOKABLE void chooseBirth() { launch(pickBirth()); }
    Q_INVOKABLE void openTerms();
    Q_INVOKABLE void leave(bool active) { finish<MemberEnrollmentRoute>(active); }

private:
    void start() override;

    Task<> run(Task<> (EnrollmentModel::*job)());
    Task<> readAccess();
    Task<> sendRegistration();
    Task<> askGuardian();
    Task<> visitLogin();
    Task<> pickBirth();
    void fail(const std::exception_ptr& error);

    std::optional<Json> access_;
    std::optional<CloudFailure> failure_;
    std::optional<QDate> birth_;
    bool accepted_ = false;
    QString phone_;
    QString notice_;
};

} // namespace sv
