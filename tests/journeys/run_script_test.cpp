#include "base/files.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

#include <QProcess>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace sv::test {
namespace {

/// `./run` as a newcomer starts it, in a tree of its own: the program and the sandbox as built, and steps
/// that have nothing left to install or build.
class RunScript : public testing::Test {
protected:
    void SetUp() override {
        createFolder(tree("scripts"));
        ASSERT_TRUE(QFile::copy(RUN_SCRIPT, tree("run")));
        for (const QString step : {"install-packages", "build"}) {
            writeFileAtomically(tree("scripts/" + step), "#!/bin/sh\n");
            ASSERT_TRUE(QFile::setPermissions(tree("scripts/" + step), QFile::ReadOwner | QFile::ExeOwner));
        }
        ASSERT_TRUE(copyProgramTo(tree("build/release/bin")));
        ASSERT_TRUE(
            QFile::copy(buildFolder() + "/bin/starvale-sandbox", tree("build/release/bin/starvale-sandbox")));
        ASSERT_TRUE(QFile::link(buildFolder() + "/file-store", tree("build/release/file-store")));
    }
    void TearDown() override {
        for (QProcess* run : {&first, &second}) {
            if (run->state() != QProcess::NotRunning)
                ::kill(-pid_t(run->processId()), SIGKILL);
            run->waitForFinished();
        }
    }

    QString tree(const QString& name) const { return machine.path("tree/" + name); }

    /// Starts `./run` with its own process group, which logs to NAME.log.
    void start(QProcess& run, const QString& name) {
        auto environment = QProcessEnvironment::systemEnvironment();
        for (const QString variable : {"STARVALE_SETTINGS", "STARVALE_HOME"})
            environment.remove(variable);
        // What the libraries keep until the process ends is no leak of the program's, as for the tests' own.
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        run.setProcessEnvironment(environment);
        run.setWorkingDirectory("/");
        run.setChildProcessModifier([] { ::setsid(); });
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.setStandardOutputFile(machine.path(name + ".log"));
        run.start(tree("run"), {});
    }
    QString logOf(const QString& name) const { return readFile(machine.path(name + ".log")); }

    /// Whether a sandbox that `./run` started still serves the tree.
    bool sandboxServes() const {
        const int lock =
            ::open(QFile::encodeName(tree("build/sandbox/running.lock")).constData(), O_RDONLY | O_CLOEXEC);
        const bool held = lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) != 0;
        if (lock >= 0)
            ::close(lock);
        return held;
    }

    TestMachine machine;
    QProcess first;
    QProcess second;
};

/// What the system tells of a process; its files there tell no size.
QString processFile(const QString& path) {
    QFile file("/proc/" + path);
    return file.open(QIODevice::ReadOnly) ? QString(file.readAll()).trimmed() : QString();
}

/// The process that `run` started under this name, or 0.
pid_t childNamed(const QProcess& run, const QString& name) {
    const QString parent = QString::number(run.processId());
    for (const QString& child :
         processFile(parent + "/task/" + parent + "/children").split(' ', Qt::SkipEmptyParts)) {
        if (processFile(child + "/comm") == name)
            return pid_t(child.toInt());
    }
    return 0;
}

constexpr auto handedOver = "was asked to come forward in place of this start";
constexpr auto broughtForward = "A later start of Starvale for the same data brings this window forward.";
constexpr auto sandboxStarted = "Starvale sandbox at";

// The open program and its sandbox keep all they hold, and the end of the program ends its sandbox.
TEST_F(RunScript, ASecondRunHandsOverAndLeavesTheRunningSandboxAlone) {
    start(first, "first");
    const QString guest = tree("build/sandbox/home/documents/corvel/accounts-v2/guest-v2");
    // What the program asks of the sandbox as it opens: the published content and its picture.
    const auto requested = [&] {
        return QFileInfo::exists(tree("build/sandbox/service/requests.jsonl")) &&
               readFile(tree("build/sandbox/service/requests.jsonl")).contains("/v1/content/media/");
    };
    ASSERT_EVENTUALLY((logOf("first").contains(sandboxStarted) && QDir(guest).exists() && requested()) ||
                      first.state() == QProcess::NotRunning);
    ASSERT_EQ(first.state(), QProcess::Running) << logOf("first").toStdString();

    const QStringList before = contentsOf(tree("build/sandbox"));
    start(second, "second");
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitCode(), 0) << logOf("second").toStdString();
    EXPECT_THAT(logOf("second").toStdString(), testing::HasSubstr(handedOver));
    EXPECT_THAT(logOf("second").toStdString(), testing::Not(testing::HasSubstr(sandboxStarted)));
    ASSERT_EVENTUALLY(logOf("first").contains(broughtForward));
    EXPECT_EQ(contentsOf(tree("build/sandbox")), before);
    EXPECT_TRUE(sandboxServes());
    ASSERT_EQ(first.state(), QProcess::Running);

    const pid_t program = childNamed(first, "starvale");
    ASSERT_GT(program, 0);
    ::kill(program, SIGTERM);
    ASSERT_TRUE(first.waitForFinished(60000));
    EXPECT_FALSE(sandboxServes());
    EXPECT_FALSE(QFileInfo::exists(tree("build/sandbox/service/settings.json")));
}

} // namespace
} // namespace sv::test
