#pragma once

#include "base/async/task_owner.h"
#include "base/services.h"
#include "core/auth/auth_failure.h"
#include "core/auth/identity_client.h"
#include "core/auth/kept_sign_in.h"
#include "platform/operator_console.h"

namespace sv {

/// The sign-in service; one for the process. Whoever is signed in is published in `SignInState`, which
/// rebuilds the application, so an operation usually outlives the screen that started it.
///
/// Operations fail with `AuthFailure`. The ID token stays in memory and the refresh token in the keychain.
/// When Firebase no longer honours the refresh token, the member is signed out.
class MemberAuth : public TaskOwner {
    Q_OBJECT

public:
    enum class Refresh { WhenDue, Forced };

    /// Stands on `Settings`, `Platform`, `Clock`, `HttpClient` and `SignInState`.
    explicit MemberAuth(const Services& services);

    /// Becomes ready and brings back the member of the last run, without needing the network.
    /// Never fails, and may be called again.
    Task<> initialize();
    bool ready() const { return ready_; }
    const std::optional<Member>& member() const { return state_->member(); }

    Task<> createAccount(QString email, QString password);
    Task<> signInWithPassword(QString email, QString password);
    /// Also fails as `GoogleSignIn::credential` does. Its browser part ends, with `Cancelled`, at `stop` or
    /// when the signed-in account changes.
    Task<> google(std::stop_token stop = {});
    Task<> signOut();

    /// The member's ID token, renewed some minutes before it expires. Callers share one renewal.
    Task<QString> idToken(Refresh refresh = Refresh::WhenDue);
    /// Reads the member's details again, such as whether the address is verified.
    Task<> reload();

    Task<> sendVerificationMail();
    Task<> sendPasswordResetMail(QString email);

    /// Both fail with "user-mismatch" unless `user` is signed in throughout and the proof is theirs.
    Task<> reauthenticate(Member user, QString password);
    Task<> reauthenticateGoogle(Member user, std::stop_token stop = {});

signals:
    /// At most once.
    void becameReady();

private:
    /// One sign-in. An answer for a session that has ended changes nothing.
    struct Session {
        KeptSignIn kept;
        QString idToken = {};
        /// Wall-clock milliseconds, which also pass while the machine sleeps.
        qint64 issued = 0;
        qint64 expires = 0;
        SingleFlight<> renewal = {};
    };
    using SessionPtr = std::shared_ptr<Session>;

    Task<> start();
    Task<GoogleCredential> googleCredential(std::stop_token stop);
    Task<> restore();
    Task<> confirmRestored();
    Task<> enter(Grant grant);
    void begin(Member member, const Grant& grant);
    void accept(const SessionPtr& session, const Grant& grant);
    Task<> renew(SessionPtr session);
    /// Signs out when `failure` says that the session is void.
    void endIfRevoked(const SessionPtr& session, const AuthFailure& failure);
    void keep(const SessionPtr& session, KeptSignIn kept);
    Task<> forget();

    bool lastsFor(const Session& session, Duration time) const;
    void requireReady() const;
    SessionPtr requireSession() const;
    void requireMember(const QString& id) const;

    bool configured_;
    std::shared_ptr<Clock> clock_;
    std::shared_ptr<SignInState> state_;
    std::shared_ptr<OperatorConsole> console_;
    IdentityClient identity_;
    GoogleSignIn google_;
    SignInKeeper keeper_;
    SingleFlight<> starting_;
    bool ready_ = false;
    /// Somebody has signed in or out in this run, so what the keychain held before is void.
    bool decided_ = false;
    SessionPtr session_;
};

} // namespace sv
