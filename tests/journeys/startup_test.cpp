#include "app/startup/startup_gate.h"
#include "base/files.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

#include <QProcess>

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
        program.kill();
        program.waitForFinished();
    }

    TestMachine machine;
    QProcess program;
};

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
