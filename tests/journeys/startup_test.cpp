#include "app/startup/running_copy.h"
#include "app/startup/start_notice.h"
#include "app/startup/startup_gate.h"
#include "base/files.h"
#include "base/process_lock.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>

#include <csignal>
#include <set>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace sv::test {
namespace {

TEST(Startup, AFailedStepOffersOneRetryAtATime) {
    std::vector<Completer<>> runs;
    const auto gate =
        std::make_shared<CorvelStartupGate>([&] { return runs.emplace_back().task(); }, "ko-KR");
    gate->initialize();
    runs[0].fail(std::make_exception_ptr(StateError("broken")));
    ASSERT_EVENTUALLY(gate->retryText() == "다시 시도");

    gate->initialize();
    gate->initialize();
    EXPECT_EQ(gate->errorText(), "");
    ASSERT_EQ(runs.size(), 2);
    runs[1].complete();
    ASSERT_EVENTUALLY(gate->isReady());
}

/// A socket file that nobody listens on, as a killed copy leaves it.
void leaveSocket(const QString& path) {
    sockaddr_un address{.sun_family = AF_UNIX};
    const QByteArray name = QFile::encodeName(path);
    ASSERT_LT(name.size(), qsizetype(sizeof address.sun_path));
    std::copy(name.begin(), name.end(), address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(socket);
}

// Whatever stands under the socket's name when a copy takes the folder is no running copy's: the copy listens
// in its place and answers a later start, and a link there is not followed.
TEST(RunningCopy, ListensInPlaceOfWhatAKilledCopyLeft) {
    const std::pair<const char*, std::function<void(const TestMachine&, const QString&)>> left[] = {
        {"nothing", [](const TestMachine&, const QString&) {}},
        {"a socket that nobody listens on",
         [](const TestMachine&, const QString& path) { leaveSocket(path); }},
        {"a file", [](const TestMachine&, const QString& path) { writeFileAtomically(path, ""); }},
        {"a folder", [](const TestMachine&, const QString& path) { createFolder(path + "/inner"); }},
        {"a link to a file elsewhere",
         [](const TestMachine& machine, const QString& path) {
             writeFileAtomically(machine.path("elsewhere"), "kept");
             QFile::link(machine.path("elsewhere"), path);
         }},
    };
    for (const auto& [name, leave] : left) {
        SCOPED_TRACE(name);
        const TestMachine machine;
        const QString folder = machine.path("corvel");
        createFolder(folder);
        leave(machine, RunningCopy::serverName(folder));
        RunningCopy copy(folder, machine.clock);
        ASSERT_EQ(copy.claim(), RunningCopy::Start::Runs);
        QSignalSpy asked(&copy, &RunningCopy::comeForwardAsked);

        QLocalSocket later;
        later.connectToServer(RunningCopy::serverName(folder));
        later.write("forward\n");
        ASSERT_EVENTUALLY(later.canReadLine());
        EXPECT_EQ(later.readLine(), "coming\n");
        EXPECT_EQ(asked.count(), 1);
        EXPECT_EQ(QFileInfo(folder).permissions() & 0077, 0);
        if (QFileInfo::exists(machine.path("elsewhere")))
            EXPECT_EQ(readFile(machine.path("elsewhere")), "kept");
    }
}

// Only the request is answered; anything else ends the connection unanswered, and so does silence.
TEST(RunningCopy, AnswersNothingElse) {
    const TestMachine machine;
    RunningCopy copy(machine.path("corvel"), machine.clock);
    ASSERT_EQ(copy.claim(), RunningCopy::Start::Runs);
    QSignalSpy asked(&copy, &RunningCopy::comeForwardAsked);
    QLocalSocket other;
    other.connectToServer(RunningCopy::serverName(machine.path("corvel")));
    other.write("anything else, and more");
    ASSERT_EVENTUALLY(other.state() == QLocalSocket::UnconnectedState);
    EXPECT_EQ(other.readAll(), "");

    // Connections that never ask are closed after a moment, while one that asks in time is answered.
    std::vector<std::unique_ptr<QLocalSocket>> silent(20);
    for (auto& socket : silent) {
        socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(RunningCopy::serverName(machine.path("corvel")));
    }
    QLocalSocket slow;
    slow.connectToServer(RunningCopy::serverName(machine.path("corvel")));
    // The running copy has taken each connection up.
    ASSERT_EVENTUALLY(machine.clock->activeTimers() == int(silent.size()) + 1);
    machine.clock->advance(1s);
    slow.write("forward\n");
    ASSERT_EVENTUALLY(slow.canReadLine());
    machine.clock->advance(1s);
    ASSERT_EVENTUALLY(std::ranges::all_of(
        silent, [](const auto& socket) { return socket->state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(slow.readLine(), "coming\n");
    EXPECT_EQ(asked.count(), 1);
}

// Two copies that could not make the folder stop on the start-up gate; once it can be made, each tries again,
// and one of them holds it while the other hands over to it.
TEST(RunningCopy, OfTwoCopiesThatTryAgainOneHoldsTheFolder) {
    const TestMachine machine;
    writeFileAtomically(machine.path("documents"), "");
    const QString folder = machine.path("documents/corvel");
    RunningCopy one(folder, machine.clock);
    RunningCopy other(folder, machine.clock);
    for (RunningCopy* copy : {&one, &other}) {
        EXPECT_EQ(copy->claim(), RunningCopy::Start::Unreachable);
        EXPECT_FALSE(copy->mayWrite());
        EXPECT_EQ(await(copy->claimAgain()), RunningCopy::Start::Unreachable);
    }

    ASSERT_TRUE(removeFile(machine.path("documents")));
    QSignalSpy oneAsked(&one, &RunningCopy::comeForwardAsked);
    QSignalSpy otherAsked(&other, &RunningCopy::comeForwardAsked);
    Task<RunningCopy::Start> oneTries = one.claimAgain();
    Task<RunningCopy::Start> otherTries = other.claimAgain();
    const std::multiset<RunningCopy::Start> starts = {await(std::move(oneTries)),
                                                      await(std::move(otherTries))};
    EXPECT_EQ(starts, (std::multiset{RunningCopy::Start::Runs, RunningCopy::Start::HandedOver}));
    EXPECT_NE(one.mayWrite(), other.mayWrite());
    EXPECT_EQ((one.mayWrite() ? oneAsked : otherAsked).count(), 1);
    EXPECT_EQ((one.mayWrite() ? otherAsked : oneAsked).count(), 0);
}

// What a start that opens nothing, or runs unguarded, tells the member: in the device's language where the
// program speaks it, and else in English.
TEST(StartNotice, SpeaksTheDevicesLanguage) {
    const struct {
        StartNotice notice;
        const char* deviceLanguage;
        const char* title;
        const char* text;
        const char* button;
    } rows[] = {
        {StartNotice::NotAnswering, "ko-KR", "Starvale이 응답하지 않습니다",
         "Starvale이 이미 열려 있지만 응답하지 않아 새로 열 수 없습니다.", "확인"},
        {StartNotice::NotAnswering, "es_MX", "Starvale no responde",
         "Starvale ya está abierto, pero no responde, así que no se puede abrir de nuevo.", "Aceptar"},
        {StartNotice::NotAnswering, "de-DE", "Starvale is not responding",
         "Starvale is already open but is not responding, so it cannot be opened again.", "OK"},
        {StartNotice::Unguarded, "fr-CA", "N’ouvrez qu’un seul Starvale à la fois",
         "Sur ce disque, Starvale ne peut pas savoir s’il est déjà ouvert.", "OK"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.deviceLanguage);
        const std::unique_ptr<QMessageBox> notice = makeStartNotice(row.notice, row.deviceLanguage);
        EXPECT_EQ(notice->windowTitle(), row.title);
        EXPECT_EQ(notice->text(), row.text);
        EXPECT_FALSE(notice->informativeText().isEmpty());
        ASSERT_EQ(notice->buttons().size(), 1);
        EXPECT_EQ(notice->buttons()[0]->text(), row.button);
    }
}

/// The built program, copied to a folder of its own.
class Program : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(copyProgramTo(machine.path("copy")));
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("STARVALE_HOME", home);
        // What the libraries keep until the process ends is no leak of the program's, as for the tests' own.
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory("/");
        program.setProgram(machine.path("copy/starvale"));
    }
    void TearDown() override {
        for (QProcess* started : std::initializer_list<QProcess*>{&program, &later, &latest}) {
            started->kill();
            started->waitForFinished();
        }
    }

    /// Starts `copy` as another start of the same program, which logs to NAME.log.
    void start(QProcess& copy, const QString& name) {
        if (&copy != &program) {
            copy.setProcessEnvironment(program.processEnvironment());
            copy.setWorkingDirectory(program.workingDirectory());
            copy.setProgram(program.program());
        }
        copy.setStandardErrorFile(machine.path(name + ".log"));
        copy.start();
    }
    QString logOf(const QString& name) const { return readFile(machine.path(name + ".log")); }
    /// Lets the copies started from now on keep their data below `to`.
    void moveHome(const QString& to) {
        home = to;
        auto environment = program.processEnvironment();
        environment.insert("STARVALE_HOME", home);
        program.setProcessEnvironment(environment);
    }

    /// The folder that one copy of the program at a time opens.
    QString accounts() const { return home + "/documents/corvel"; }
    /// Whether a copy of the program holds it.
    bool folderIsHeld() const {
        return QFileInfo::exists(accounts()) &&
               ProcessLock::tryTake(accounts()).outcome == ProcessLock::Outcome::Held;
    }
    /// Whether an account of the folder was opened.
    bool accountsOpened() const { return QFileInfo::exists(accounts() + "/accounts-v2"); }

    TestMachine machine;
    QString home = machine.path("home");
    QProcess program;
    QProcess later;
    QProcess latest;
};

bool endedWell(QProcess& copy) {
    return (copy.state() == QProcess::NotRunning || copy.waitForFinished(60000)) &&
           copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0;
}

constexpr auto handedOver = "was asked to come forward in place of this start";
constexpr auto broughtForward = "A later start of Starvale for the same data brings this window forward.";

TEST_F(Program, ALaterStartBringsTheRunningCopyForwardAndOpensNothing) {
    start(program, "first");
    ASSERT_EVENTUALLY(folderIsHeld());
    start(later, "later");
    EXPECT_TRUE(endedWell(later));
    EXPECT_THAT(logOf("later").toStdString(), testing::HasSubstr(handedOver));
    ASSERT_EVENTUALLY(logOf("first").contains(broughtForward));
    ASSERT_EVENTUALLY(QDir(accounts() + "/accounts-v2/guest-v2").exists());

    // Once the first copy has settled, what it keeps is the same after another start.
    const QStringList before = contentsOf(machine.path("home"));
    start(later, "again");
    EXPECT_TRUE(endedWell(later));
    EXPECT_EQ(contentsOf(machine.path("home")), before);
    EXPECT_EQ(program.state(), QProcess::Running);

    // A killed copy's lock is free at once, and the next copy listens in place of its socket.
    ::kill(pid_t(program.processId()), SIGKILL);
    program.waitForFinished();
    start(later, "next");
    ASSERT_EVENTUALLY(folderIsHeld());
    start(latest, "latest");
    EXPECT_TRUE(endedWell(latest));
    ASSERT_EVENTUALLY(logOf("next").contains(broughtForward));
    EXPECT_EQ(later.state(), QProcess::Running);
}

TEST_F(Program, OfTwoCopiesStartedAtOnceOneRuns) {
    start(program, "one");
    start(later, "other");
    // The later one waits for the other's window, which may take long on a busy machine.
    ASSERT_TRUE(waitUntil(
        [&] { return program.state() == QProcess::NotRunning || later.state() == QProcess::NotRunning; },
        90s));
    const bool firstRuns = program.state() == QProcess::Running;
    QProcess& ended = firstRuns ? later : program;
    EXPECT_TRUE(endedWell(ended)) << logOf(firstRuns ? "other" : "one").toStdString();
    ASSERT_EVENTUALLY(logOf(firstRuns ? "one" : "other").contains(broughtForward));
    EXPECT_EQ((firstRuns ? program : later).state(), QProcess::Running);
}

/// Another process that locks the folder at `path` until it is killed, as a copy that hangs does.
void lockFolder(QProcess& holder, const QString& path) {
    holder.start("sh", {"-c", R"(exec 9<"$0" && flock --exclusive 9 && echo held && exec sleep 600)", path});
    ASSERT_EVENTUALLY(holder.canReadLine());
}

constexpr auto waits = "is held; this start asks the copy that holds it to come forward";

// Whatever holds the folder, a copy of the program or another process, a later start opens nothing of it
// while it is held, and takes it once it is free.
TEST_F(Program, ALaterStartWaitsWhileTheFolderIsHeldAndTakesItOnceFree) {
    createFolder(accounts());
    lockFolder(latest, accounts());
    start(program, "program");
    ASSERT_EVENTUALLY(logOf("program").contains(waits));
    EXPECT_FALSE(accountsOpened());
    latest.kill();
    latest.waitForFinished();
    ASSERT_EVENTUALLY(accountsOpened());
    ASSERT_TRUE(folderIsHeld());
    start(later, "later");
    EXPECT_TRUE(endedWell(later));
    ASSERT_EVENTUALLY(logOf("program").contains(broughtForward));
}

// A copy whose interface hangs holds the folder and answers no later start; that start opens nothing, and
// says so in a window until the member closes it.
TEST_F(Program, ACopyThatDoesNotAnswerKeepsTheFolderFromALaterStart) {
    createFolder(accounts());
    lockFolder(latest, accounts());
    start(program, "program");
    ASSERT_TRUE(waitUntil([&] { return logOf("program").contains("but does not answer"); }, 90s));
    EXPECT_EQ(program.state(), QProcess::Running);
    EXPECT_EQ(QDir(accounts()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{});
}

// A later start that waits on a hung copy takes the folder once that copy is killed.
TEST_F(Program, ALaterStartTakesOverOnceAHungCopyIsKilled) {
    start(program, "hung");
    ASSERT_EVENTUALLY(folderIsHeld());
    ::kill(pid_t(program.processId()), SIGSTOP);
    start(later, "later");
    ASSERT_EVENTUALLY(logOf("later").contains(waits));
    ::kill(pid_t(program.processId()), SIGKILL);
    program.waitForFinished();
    ASSERT_EVENTUALLY(folderIsHeld());
    ASSERT_EVENTUALLY(QDir(accounts() + "/accounts-v2/guest-v2").exists());
    EXPECT_EQ(later.state(), QProcess::Running);
    EXPECT_THAT(logOf("later").toStdString(), testing::Not(testing::HasSubstr("does not answer")));
}

// What stands under the name of an earlier lock file is left as it is, and of two starts one runs.
TEST_F(Program, ALockFileThatCannotBeOpenedForWritingLetsOneCopyRun) {
    const std::pair<const char*, std::function<void(const QString&)>> planted[] = {
        {"read-only",
         [](const QString& path) {
             writeFileAtomically(path, "");
             QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
         }},
        // What no one may write while it runs, also an administrator, as a file of another user is to them.
        {"a program that runs",
         [this](const QString& path) {
             ASSERT_TRUE(QFile::copy("/bin/sleep", path));
             latest.start(path, {"600"});
             ASSERT_TRUE(latest.waitForStarted());
         }},
        {"a hard link to a file elsewhere",
         [this](const QString& path) {
             const QString elsewhere = machine.path("elsewhere");
             writeFileAtomically(elsewhere, "kept");
             QFile::setPermissions(elsewhere, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                  QFile::ReadOther);
             ASSERT_EQ(::link(QFile::encodeName(elsewhere).constData(), QFile::encodeName(path).constData()),
                       0);
         }},
    };
    for (const auto& [name, plant] : planted) {
        SCOPED_TRACE(name);
        moveHome(machine.path(name));
        createFolder(accounts());
        const QString path = accounts() + "/running.lock";
        plant(path);
        const QFileInfo before(path);
        start(program, "first");
        ASSERT_EVENTUALLY(folderIsHeld());
        start(later, "later");
        EXPECT_TRUE(endedWell(later)) << logOf("later").toStdString();
        EXPECT_THAT(logOf("later").toStdString(), testing::HasSubstr(handedOver));
        EXPECT_EQ(program.state(), QProcess::Running);
        const QFileInfo after(path);
        EXPECT_EQ(after.permissions(), before.permissions());
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(after.lastModified(), before.lastModified());
        for (QProcess* started : {&program, &latest}) {
            started->kill();
            started->waitForFinished();
        }
    }
}

// However long the data folder's path, a later start finds the running copy.
TEST_F(Program, ADeepDataFolderHandsOver) {
    const QString shallow = machine.path("h");
    const qsizetype socketPath = (shallow + "/documents/corvel/running.socket").size();
    moveHome(shallow + QString(140 - socketPath, 'h'));
    ASSERT_EQ((accounts() + "/running.socket").size(), 140);
    start(program, "first");
    ASSERT_EVENTUALLY(folderIsHeld());
    start(later, "later");
    EXPECT_TRUE(endedWell(later)) << logOf("later").toStdString();
    EXPECT_THAT(logOf("later").toStdString(), testing::HasSubstr(handedOver));
    ASSERT_EVENTUALLY(logOf("first").contains(broughtForward));
}

TEST_F(Program, ACopyRunsFromAnywhereAsAGuest) {
    program.start();
    ASSERT_EVENTUALLY(QDir(machine.path("home/documents/corvel/accounts-v2/guest-v2")).exists());
    EXPECT_EQ(program.state(), QProcess::Running);
}

TEST_F(Program, ThePluginsAreRegisteredWithTheEngine) {
    auto environment = program.processEnvironment();
    environment.insert("QT_LOGGING_RULES", "starvale.plugins.info=true");
    program.setProcessEnvironment(environment);
    program.start();
    QString log;
    ASSERT_EVENTUALLY((log += program.readAllStandardError()).contains("VideoPlayer: the video player"));
    EXPECT_EQ(log.count("starvale.plugins: "), 7);
}

TEST_F(Program, MalformedSettingsAreReportedWithTheirPath) {
    writeFileAtomically(machine.path("copy/settings.json"), "{");
    program.start();
    QString errors;
    ASSERT_EVENTUALLY((errors += program.readAllStandardError())
                          .contains(machine.path("copy/settings.json") + ": it is not valid JSON"));
}

} // namespace
} // namespace sv::test
