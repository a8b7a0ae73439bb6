#include "app/startup/running_copy.h"
#include "app/startup/startup_gate.h"
#include "base/files.h"
#include "base/process_lock.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>

#include <csignal>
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
        leave(machine, folder + "/running.socket");
        RunningCopy::Claim claim = RunningCopy::claim(folder);
        ASSERT_EQ(claim.start, RunningCopy::Start::Runs);
        QSignalSpy asked(claim.copy.get(), &RunningCopy::comeForwardAsked);

        QLocalSocket later;
        later.connectToServer(folder + "/running.socket");
        later.write("forward\n");
        ASSERT_EVENTUALLY(later.canReadLine());
        EXPECT_EQ(later.readLine(), "coming\n");
        EXPECT_EQ(asked.count(), 1);
        EXPECT_EQ(QFileInfo(folder).permissions() & 0077, 0);
        if (QFileInfo::exists(machine.path("elsewhere")))
            EXPECT_EQ(readFile(machine.path("elsewhere")), "kept");
    }
}

// Only the request is answered; anything else ends the connection unanswered.
TEST(RunningCopy, AnswersNothingElse) {
    const TestMachine machine;
    RunningCopy::Claim claim = RunningCopy::claim(machine.path("corvel"));
    ASSERT_EQ(claim.start, RunningCopy::Start::Runs);
    QSignalSpy asked(claim.copy.get(), &RunningCopy::comeForwardAsked);
    QLocalSocket other;
    other.connectToServer(machine.path("corvel/running.socket"));
    other.write("anything else, and more");
    ASSERT_EVENTUALLY(other.state() == QLocalSocket::UnconnectedState);
    EXPECT_EQ(other.readAll(), "");
    EXPECT_EQ(asked.count(), 0);
}

// The account's own opening then tells the member what is wrong with the folder.
TEST(RunningCopy, RunsWithoutALockWhereTheFolderCannotBeMade) {
    const TestMachine machine;
    writeFileAtomically(machine.path("documents"), "");
    EXPECT_EQ(RunningCopy::claim(machine.path("documents/corvel")).start, RunningCopy::Start::Runs);
}

/// The built program, copied to a folder of its own.
class Program : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(copyProgramTo(machine.path("copy")));
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("STARVALE_HOME", machine.path("home"));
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

    /// The folder that one copy of the program at a time opens.
    QString accounts() const { return machine.path("home/documents/corvel"); }
    /// Whether a copy of the program holds it.
    bool folderIsHeld() const {
        return QFileInfo::exists(accounts() + "/running.lock") &&
               !ProcessLock::tryTake(accounts() + "/running.lock");
    }

    TestMachine machine;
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

// A copy whose interface hangs holds the folder and answers no later start; that start opens nothing.
TEST_F(Program, ACopyThatDoesNotAnswerKeepsTheFolderFromALaterStart) {
    createFolder(accounts());
    latest.start("sh", {"-c", R"(exec 9>"$0" && flock --exclusive 9 && echo held && exec sleep 600)",
                        accounts() + "/running.lock"});
    ASSERT_EVENTUALLY(latest.canReadLine());
    start(program, "program");
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_NE(program.exitCode(), 0);
    EXPECT_THAT(logOf("program").toStdString(), testing::HasSubstr("but does not answer"));
    EXPECT_EQ(QDir(accounts()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"running.lock"});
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
