/*
 * Plays the Google sign-in through its loopback port. A test starts google(), lets googleRedirect
 * act as the browser up to the redirect, then visits that redirect itself with the query or delay
 * it wants to try. The visit comes before the wait for the task, because the task ends only on a
 * redirect, a stop, another sign-in or the time limit. That limit runs on the machine's test
 * clock, so minutes pass at once.
 */
#include "auth_fixture.h"
#include "core/auth/loopback_server.h"

#include <QTcpSocket>
#include <QUrlQuery>

namespace sv::test {
namespace {

using GoogleSignInTest = AuthTest;
using testing::HasSubstr;

TEST_F(GoogleSignInTest, ARefusedRedirectReachesNoTokenEndpointAndClosesThePort) {
    // %1 stands for the state that was really granted and %2 for the real code. So the queries
    // have a forged state, no state, an error beside good values, an empty code and no code at
    // all.
    for (const QString query : {"state=forged&code=%2", "code=%2", "state=%1&code=%2&error=access_denied",
                                "state=%1&code=", "state=%1"}) {
        SCOPED_TRACE(query.toStdString());
        auto signIn = auth().google();
        QUrl redirect = googleRedirect("idol@starvale.test");
        const QUrlQuery granted(redirect);
        // Replacing by name keeps each value with its marker. QString::arg would give the state to
        // the lowest marker present, which in "code=%2" is the place of the code.
        redirect.setQuery(QString(query)
                              .replace("%1", granted.queryItemValue("state"))
                              .replace("%2", granted.queryItemValue("code")));

        // The browser still gets a page that tells of the refusal. Only the second visit finds the
        // port closed.
        EXPECT_THAT(visit(http(), redirect).body.toStdString(), HasSubstr("로그인이 취소되었습니다"));
        EXPECT_EQ(failureOf(std::move(signIn)), "Google 로그인이 취소되었거나 완료되지 않았습니다.");
        EXPECT_THROW(visit(http(), redirect), NetworkError);
    }
    // Looked at after the loop, so it covers every refused query: not one of them led to a token
    // exchange.
    EXPECT_THAT(sandbox.requests("POST", "/token"), testing::IsEmpty());
}

TEST_F(GoogleSignInTest, OtherRequestsProlongTheWaitAndHoldNothingUp) {
    auto signIn = auth().google();
    const QUrl redirect = googleRedirect("idol@starvale.test");
    QTcpSocket silent;
    silent.connectToHost(redirect.host(), redirect.port());
    // The limit is 180 seconds. Twice 179 is 358, so the sign-in lives to see the redirect only
    // because the request for the icon in between starts the wait anew.
    machine.clock->advance(179s);
    EXPECT_EQ(visit(http(), redirect.resolved(QUrl("/favicon.ico"))).status, 404);
    machine.clock->advance(179s);

    EXPECT_THAT(visit(http(), redirect).body.toStdString(), HasSubstr("Google 로그인 완료"));
    await(std::move(signIn));
    EXPECT_EQ(auth().member()->email, "idol@starvale.test");
}

TEST_F(GoogleSignInTest, AStopOrAnotherAccountEndsTheWaitAndClosesThePort) {
    std::stop_source leaving;
    auto left = auth().google(leaving.get_token());
    const QUrl first = googleRedirect("idol@starvale.test");
    leaving.request_stop();
    EXPECT_THROW(await(std::move(left)), Cancelled);
    EXPECT_THROW(visit(http(), first), NetworkError);

    auto overtaken = auth().google();
    const QUrl second = googleRedirect("idol@starvale.test");
    // A password sign-in completes while Google's is still waiting. It cancels the older attempt,
    // and the seeded member is the one who stays signed in.
    signIn();
    EXPECT_THROW(await(std::move(overtaken)), Cancelled);
    EXPECT_THROW(visit(http(), second), NetworkError);
    EXPECT_EQ(auth().member()->email, QString::fromStdString(sandbox.seededMember().email));
}

TEST_F(GoogleSignInTest, SilentConnectionsAreFewAndHoldNothingUp) {
    auto signIn = auth().google();
    const QUrl redirect = googleRedirect("idol@starvale.test");
    // Held by pointer because a QTcpSocket can be neither copied nor moved.
    std::vector<std::unique_ptr<QTcpSocket>> silent(40);
    for (auto& socket : silent) {
        socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(redirect.host(), redirect.port());
    }
    const auto open = [&] {
        return std::ranges::count_if(
            silent, [](const auto& socket) { return socket->state() == QAbstractSocket::ConnectedState; });
    };
    // The count alone would hold at once, while no socket has connected yet. Requiring that none
    // is still connecting or looking up the host makes sure that all 40 have had their answer.
    ASSERT_EVENTUALLY(open() <= LoopbackServer::mostConnections &&
                      std::ranges::none_of(silent, [](const auto& socket) {
                          return socket->state() == QAbstractSocket::ConnectingState ||
                                 socket->state() == QAbstractSocket::HostLookupState;
                      }));
    // Time for the loopback to end more of them, if it wrongly held them.
    std::ignore = waitUntil([] { return false; }, 200ms);
    EXPECT_LE(open(), LoopbackServer::mostConnections);

    EXPECT_THAT(visit(http(), redirect).body.toStdString(), HasSubstr("Google 로그인 완료"));
    await(std::move(signIn));
}

TEST_F(GoogleSignInTest, SaysWhyItFailed) {
    auto abandoned = auth().google();
    // Exactly 180 seconds is already too long; 179 in the test above was not.
    machine.clock->advance(180s);
    EXPECT_EQ(failureOf(std::move(abandoned)),
              "브라우저 로그인 대기 시간이 초과되었습니다. 다시 시도해 주세요.");

    const std::pair<Fault, QString> cases[]{
        {Fault::status(400), "Google 인증 토큰 확인 실패 (400)."},
        {Fault::answer(sandbox::Response::json({{"id_token", ""}})), "Google 인증 토큰을 받지 못했습니다."}};
    for (const auto& [fault, message] : cases) {
        // The fault has to be in place before the redirect is visited, as the visit sets off the
        // token request. An empty id_token counts as none.
        sandbox.inject("/token", fault);
        auto signIn = auth().google();
        visit(http(), googleRedirect("idol@starvale.test"));
        EXPECT_EQ(failureOf(std::move(signIn)), message);
    }

    machine.browser->works = false;
    // Only the presence of a reason is checked here, not its wording.
    EXPECT_NE(failureOf(auth().google()), "");
    settings.google.clientSecret = "여기에_입력";
    restart();
    // The browser still does not work at this point, so getting this message shows that the
    // settings are checked before a browser is opened.
    EXPECT_EQ(failureOf(auth().google()),
              "설정에 Google 데스크톱 클라이언트 ID와 보안 비밀번호를 먼저 입력해 주세요.");
}

} // namespace
} // namespace sv::test
