#include "app/startup/startup_gate.h"
#include "base/files.h"
#include "base/process_lock.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

#include <QDirIterator>
#include <QProcess>

#include <csignal>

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

/// The built program, copied to a folder of its own.
class Program : public testing::Test {
protected:
    void SetUp() override {
        createFolder(machine.path("copy/data"));
        for (const QString file : {"starvale", "libstarvale_engine.so", "data/app.so"})
            ASSERT_TRUE(QFile::copy(buildFolder() + "/bin/" + file, machine.path("copy/" + file)));
        ASSERT_TRUE(QFile::link(machine.platform.folders.asset("assets"), machine.path("copy/data/assets")));
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("STARVALE_HOME", machine.path("home"));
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

/// Each name below the program's folders, with its size and the time of its last change.
QStringList contentsOf(const QString& home) {
    QStringList contents;
    for (QDirIterator entries(home, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QFileInfo entry = entries.nextFileInfo();
        if (!entry.fileName().endsWith(".log"))
            contents << entry.filePath() + " " + QString::number(entry.size()) + " " +
                            entry.lastModified().toString(Qt::ISODateWithMs);
    }
    contents.sort();
    return contents;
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
    ASSERT_EVENTUALLY(program.state() == QProcess::NotRunning || later.state() == QProcess::NotRunning);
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
