/*
 * Keeps one sign-in at a time as a shared `Session` and carries it between the identity service,
 * the keychain and `SignInState`. A new sign-in goes through `begin`, which installs a fresh
 * session; a renewal or reauthentication goes straight to `accept`. From there `keep` writes the
 * keychain and publishes the member. Work that waits holds the `SessionPtr` it began with, and
 * `keep` compares it with `session_`, so a late answer cannot overwrite a later sign-in.
 */
#include "core/auth/member_auth.h"

#include "core/auth/auth_diagnostics.h"
#include "platform/platform.h"

#include <QDebug>
#include <QScopeGuard>

namespace sv {
namespace {

// A token that lives 60 minutes is renewed from minute 55 on, since `lastsFor` wants strictly more
// than this margin.
constexpr Duration renewalMargin = 5min;
constexpr Duration keychainPatience = 10s;

} // namespace

MemberAuth::MemberAuth(const Services& services)
    : configured_(!services.get<Settings>().firebase.apiKey.isEmpty()),
      clock_(services.find<Clock>()),
      state_(services.find<SignInState>()),
      console_(services.get<Platform>().operatorConsole),
      identity_(services.get<Settings>().firebase, services.find<HttpClient>()),
      google_(services.get<Settings>().google, services.find<HttpClient>(), services.get<Platform>().browser,
              clock_),
      keeper_(services.get<Platform>().keychain, services.get<Settings>().firebase.projectId) {}

// Without an API key `ready_` stays false, so sign-ins go on failing with "no-app". Calls that
// overlap share one `start`.
Task<> MemberAuth::initialize() {
    const auto alive = keepAlive();
    // Fixed: a line of the log
    if (!configured_)
        qInfo("Firebase 초기화 오류: the setting \"firebase.apiKey\" is empty.");
    else if (!ready_)
        co_await starting_.run({}, [this] { return start(); });
}

Task<> MemberAuth::start() {
    try {
        co_await clock_->withTimeout(keychainPatience, restore());
    } catch (const TimeoutError&) {
        // The keychain is probably asking to be unlocked. The member arrives when it answers.
    }
    // Set after a timeout too, so a member can sign in while the keychain still waits; `restore`
    // allows for that through `decided_`.
    ready_ = true;
    emit becameReady();
}

Task<> MemberAuth::restore() {
    const auto alive = keepAlive();
    const auto kept = co_await keeper_.read();
    // `decided_` is read after the wait: whoever signed in or out meanwhile must not be replaced
    // by the kept member.
    if (!kept || decided_)
        co_return;
    // Has no ID token yet. `expires` is 0, so `lastsFor` is false and the first `idToken` renews
    // from the kept refresh token.
    session_ = std::make_shared<Session>(Session{*kept});
    state_->publish(kept->member);
    // Launched, not awaited, so that readiness does not hang on the network.
    launch(confirmRestored());
}

Task<> MemberAuth::confirmRestored() {
    try {
        co_await reload();
    } catch (const AuthFailure&) {
        // Offline, the member stays; a revoked one has been signed out.
    }
}

Task<> MemberAuth::createAccount(QString email, QString password) {
    const auto alive = keepAlive();
    requireReady();
    const Grant grant = co_await identity_.signUp(email, password);
    // All is known of a new account, and a look-up that failed now would leave it without its verification
    // mail.
    begin({.id = grant.memberId, .email = email.toLower(), .displayName = {}, .providers = {"password"}},
          grant);
}

Task<> MemberAuth::signInWithPassword(QString email, QString password) {
    const auto alive = keepAlive();
    requireReady();
    co_await enter(co_await identity_.signInWithPassword(email, password));
}

Task<GoogleCredential> MemberAuth::googleCredential(std::stop_token stop) {
    std::stop_source ended;
    // Declared after `ended`, which it refers to, so that it is destroyed first.
    const std::stop_callback byCaller(stop, [&ended] { ended.request_stop(); });
    const QString account = state_->memberId();
    // `changed` also comes for new details of the same account, hence the comparison of ids. The
    // lambda refers to locals, so the connection must go when this coroutine ends.
    const QMetaObject::Connection watch = connect(state_.get(), &SignInState::changed, this, [&, account] {
        if (state_->memberId() != account)
            ended.request_stop();
    });
    const auto unwatch = qScopeGuard([&] { disconnect(watch); });
    co_return co_await google_.credential(ended.get_token());
}

Task<> MemberAuth::google(std::stop_token stop) {
    const auto alive = keepAlive();
    try {
        AuthDiagnostics::begin(AuthStage::accountSelection);
        const GoogleCredential credential = co_await googleCredential(std::move(stop));
        AuthDiagnostics::complete();

        AuthDiagnostics::begin(AuthStage::firebaseCredential);
        requireReady();
        co_await enter(
            co_await identity_.signInWithGoogle(credential, IdentityClient::UnknownAccount::Create));
        AuthDiagnostics::complete();
    } catch (const std::exception& error) {
        AuthDiagnostics::failure(error);
        throw;
    }
}

// The console gets eight seconds, and its failure is dropped, so it cannot keep the member signed
// in.
Task<> MemberAuth::signOut() {
    const auto alive = keepAlive();
    try {
        if (console_)
            co_await clock_->withTimeout(8s, console_->clearOperatorSession());
    } catch (const std::exception&) {
        // The member leaves all the same.
    }
    co_await forget();
}

Task<QString> MemberAuth::idToken(Refresh refresh) {
    const auto alive = keepAlive();
    const SessionPtr session = requireSession();
    if (refresh == Refresh::Forced || !lastsFor(*session, renewalMargin)) {
        try {
            co_await session->renewal.run({}, [this, session] { return renew(session); });
        } catch (const AuthFailure&) {
            // A renewal that was only due may fail while the old token still serves: with four
            // minutes left the old one is returned, with 20 seconds left the failure goes to the
            // caller.
            if (refresh == Refresh::Forced || session != session_ || !lastsFor(*session, 30s))
                throw;
        }
    }
    // The wait may have seen a sign-out or another member, who must not be served this token.
    requireMember(session->kept.member.id);
    co_return QString(session->idToken); // `co_return` would move from the member itself.
}

Task<> MemberAuth::reload() {
    const auto alive = keepAlive();
    const SessionPtr session = requireSession();
    try {
        const Member member = co_await identity_.lookUp(co_await idToken());
        // Reads the refresh token after the wait, as `idToken` may just have replaced it.
        keep(session, {member, session->kept.refreshToken});
    } catch (const AuthFailure& failure) {
        endIfRevoked(session, failure);
        throw;
    }
}

Task<> MemberAuth::sendVerificationMail() {
    const auto alive = keepAlive();
    co_await identity_.sendVerificationMail(co_await idToken());
}

Task<> MemberAuth::sendPasswordResetMail(QString email) {
    const auto alive = keepAlive();
    requireReady();
    co_await identity_.sendPasswordResetMail(email);
}

Task<> MemberAuth::reauthenticate(Member user, QString password) {
    const auto alive = keepAlive();
    requireMember(user.id);
    const Grant grant = co_await identity_.signInWithPassword(user.email, password);
    // The first check catches an account that changed during the wait, the second a valid proof
    // that belongs to another account. Only then may the grant touch `session_`.
    requireMember(user.id);
    requireMember(grant.memberId);
    accept(session_, grant);
}

Task<> MemberAuth::reauthenticateGoogle(Member user, std::stop_token stop) {
    const auto alive = keepAlive();
    requireMember(user.id);
    const GoogleCredential credential = co_await googleCredential(std::move(stop));
    requireMember(user.id);
    const Grant grant =
        co_await identity_.signInWithGoogle(credential, IdentityClient::UnknownAccount::Refuse);
    requireMember(user.id);
    requireMember(grant.memberId);
    accept(session_, grant);
}

Task<> MemberAuth::enter(Grant grant) {
    begin(co_await identity_.lookUp(grant.idToken), grant);
}

void MemberAuth::begin(Member member, const Grant& grant) {
    decided_ = true;
    // The refresh token starts empty so that `keep` sees a difference when `accept` brings the
    // real one, and therefore stores and publishes.
    session_ = std::make_shared<Session>(Session{{std::move(member), {}}});
    accept(session_, grant);
}

void MemberAuth::accept(const SessionPtr& session, const Grant& grant) {
    session->idToken = grant.idToken;
    session->issued = clock_->millisecondsSinceEpoch();
    session->expires = session->issued + grant.lifetime.count();
    keep(session, {session->kept.member, grant.refreshToken});
}

Task<> MemberAuth::renew(SessionPtr session) {
    try {
        accept(session, co_await identity_.refresh(session->kept.refreshToken));
    } catch (const AuthFailure& failure) {
        endIfRevoked(session, failure);
        throw;
    }
}

// Other failures, such as a lost connection, leave the member signed in. One failure can arrive
// twice, from `renew` and then `reload`; the session check drops the second once `session_` is
// reset.
void MemberAuth::endIfRevoked(const SessionPtr& session, const AuthFailure& failure) {
    static const QStringList revocations{"user-token-expired", "invalid-user-token", "user-disabled"};
    if (session == session_ && revocations.contains(failure.code))
        launch(forget());
}

void MemberAuth::keep(const SessionPtr& session, KeptSignIn kept) {
    if (session != session_ || kept == session->kept)
        return;
    session->kept = kept;
    // Takes a copy, because the member is moved out of `kept` on the next line.
    launch(keeper_.keep(kept));
    state_->publish(std::move(kept.member));
}

Task<> MemberAuth::forget() {
    decided_ = true;
    session_.reset();
    auto removed = keeper_.keep(std::nullopt);
    state_->publish(std::nullopt);
    // Awaited last, so a slow keychain does not delay the news that nobody is signed in.
    co_await removed;
}

bool MemberAuth::lastsFor(const Session& session, Duration time) const {
    const qint64 now = clock_->millisecondsSinceEpoch();
    // A clock set back before `issued` makes the token's age unknown, so it counts as expired.
    // With `expires` at 13,600,000 and a margin of 300,000, a `now` of 13,299,999 passes and
    // 13,300,000 does not.
    return now >= session.issued && now + time.count() < session.expires;
}

void MemberAuth::requireReady() const {
    if (!ready_)
        throw AuthFailure("no-app");
}

MemberAuth::SessionPtr MemberAuth::requireSession() const {
    if (!session_)
        throw AuthFailure("no-current-user");
    return session_;
}

void MemberAuth::requireMember(const QString& id) const {
    if (!session_ || session_->kept.member.id != id)
        throw AuthFailure("user-mismatch");
}

} // namespace sv
