#include "base/files.h"
#include "base/json.h"
#include "support/basics/bad_photos.h"
#include "support/basics/test_machine.h"
#include "support/basics/test_sandbox.h"
#include "support/basics/wait.h"
#include "trial.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <random>

namespace sv::test {
namespace {

/// Counted from a start of the program. With neither, the program is left alone.
struct Moment {
    int fileOperation = -1;
    /// The service has done what this request asks, and has not answered yet.
    int request = -1;
};

/// From one start of the program to its end.
struct Life {
    bool killed = false;
    QStringList reports;
    int requests = 0;

    int fileOperations() const { return int(reports.filter(QRegularExpression("^file ")).size()); }
};

/// What writes and downloads leave when their program is killed, planted after each kill in every account's
/// folder: the next start that opens the account removes them.
const QStringList plantedPartials = {
    "state-1767000000000000-0.partial",
    "drama-0123456789abcdef-cam1.img.part",
    "orbit-preview-0123456789abcdef-00000000000000000000000000000000.png.part",
    "cloud-job-00000000000000000000000000000000.partial",
    "cloud-job-00000000000000000000000000000000.partial.part",
    "template-photo-00000000000000000000000000000000.png.partial",
    "selection-generation-0123456789abcdef.png.partial",
    "quick-0123456789abcdef-image.png.part"};

/// What the pages of a program that no longer runs kept in its folder in an account's folder while they were
/// open, planted after each kill beside what the killed program left there itself: the next start that opens
/// the account removes all of it, also once the files have their final names.
const QString pagesFolder = "screen-0123456789abcdef-fedcba9876543210-Ab3dE9";
const QStringList plantedPageFiles = {
    "orbit-preview-0123456789abcdef0123456789abcdef-00112233445566778899aabbccddeeff.png",
    "beauty-gallery-1767000000000000-0123456789abcdef-source.image",
    "beauty-gallery-1767000000000000-0123456789abcdef-result.image", "edit-0123456789abcdef.mp4",
    "voice-0123456789abcdef0123456789abcdef.wav"};

/// The screen folders of a program that no longer runs, planted after each kill in the temporary folder
/// beside those that the killed program left there itself: the next start removes all of them.
const QStringList plantedScreenFolders = {"screen-0123456789abcdef-fedcba9876543210",
                                          "screen-0011223344556677"};

/// How a start walks its road.
struct Walk {
    /// Only its first steps; all when negative.
    int steps = -1;
    /// The program stays open once the walk has ended, until it is killed.
    bool stays = false;
};

/// A computer on which the built program is started until it has walked the road to its end.
class Computer {
public:
    explicit Computer(Lane lane) : lane_(lane) { createFolder(home_ + "/temporary"); }

    Life run(Moment death) {
        const bool wasPaid = !sandbox_.charges().empty();
        const std::size_t earlierRequests = sandbox_.requests().size();
        if (death.request >= 0)
            sandbox_.inject("*", Fault::hold().after(death.request));

        QProcess program;
        start(program, lane_.roadIndex, {}, death);
        const auto isOver = [&] { return program.state() == QProcess::NotRunning || sandbox_.waiting() > 0; };
        while (!waitUntil(isOver, 500ms))
            sandbox_.advance(1s);
        const bool held = program.state() != QProcess::NotRunning;
        program.kill();
        program.waitForFinished();
        sandbox_.clearFaults();
        sandbox_.release();

        Life life{.reports = QString(program.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
                  .requests = int(sandbox_.requests().size() - earlierRequests)};
        life.killed = held || (death.fileOperation >= 0 && life.fileOperations() > death.fileOperation);
        SCOPED_TRACE(life.reports.join('\n').toStdString() + "\n" + program.readAllStandardError().data());
        if (life.killed) {
            std::cout << "killed at "
                      << (held ? "request " + sandbox_.requests().back().path
                               : life.reports.last().toStdString())
                      << std::endl;
            expectSound(lane_.road(), home_, sandbox_);
            plantPartials();
            plantScreenFolders();
        } else {
            EXPECT_TRUE(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0);
            expectArrived(lane_.road(), home_, sandbox_, resultFile_);
            for (const QString& path : std::exchange(planted_, {}))
                EXPECT_FALSE(QFileInfo::exists(path)) << "Left after a start: " << path.toStdString();
        }
        for (const Step& step : lane_.road().steps) {
            EXPECT_FALSE(wasPaid && step.keptOncePaid && life.reports.contains(QString("step ") + step.name))
                << "Lost: " << step.name;
        }
        return life;
    }

    /// Starts the built program on this computer's folders, to walk `road`.
    void start(QProcess& program, std::size_t road, Walk walk = {}, Moment death = {}) {
        program.setProcessEnvironment(environment(road, walk, death));
        program.start(buildFolder() + "/bin/starvale", {});
    }

    TestSandbox& sandbox() { return sandbox_; }
    const QString& home() const { return home_; }

private:
    void plantPartials() {
        const QDir accounts(home_ + "/documents/corvel/accounts-v2");
        for (const QString& account : accounts.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            for (const QString& name : plantedPartials) {
                const QString path = accounts.filePath(account + "/" + name);
                writeFileAtomically(path, "part of something");
                planted_ << path;
            }
            const QDir folder(accounts.filePath(account));
            for (const QString& left : folder.entryList({"screen-*"}, QDir::Dirs | QDir::Files))
                planted_ << folder.filePath(left);
            // Whole pictures, as the sound state of the folder asks of a file under a final name.
            createFolder(folder.filePath(pagesFolder));
            for (const QString& name : plantedPageFiles) {
                const QString path = folder.filePath(pagesFolder + "/" + name);
                writeFileAtomically(path, samplePng());
                planted_ << path;
            }
        }
    }

    void plantScreenFolders() {
        const QDir temporary(home_ + "/temporary");
        for (const QString& left : temporary.entryList({"screen-*"}, QDir::Dirs | QDir::Files))
            planted_ << temporary.filePath(left);
        for (const QString& name : plantedScreenFolders) {
            const QString path = temporary.filePath(name);
            createFolder(path + "/inner");
            writeFileAtomically(path + "/inner/draft.json", "{}");
            planted_ << path;
        }
    }

    QProcessEnvironment environment(std::size_t road, Walk walk, Moment death) {
        const sandbox::Credentials member = sandbox_.seededMember();
        Json orders{{"road", road},
                    {"email", member.email},
                    {"password", member.password},
                    {"photo", machine_.platform.folders.asset(standInPhoto)},
                    {"resultFile", resultFile_},
                    {"home", home_},
                    {"killAt", death.fileOperation}};
        if (walk.steps >= 0)
            orders["steps"] = walk.steps;
        orders["stays"] = walk.stays;
        auto variables = QProcessEnvironment::systemEnvironment();
        variables.insert("DRIVER_ORDERS", encodeJson(orders));
        variables.insert("LD_PRELOAD", buildFolder() + "/tests/driver.so");
        variables.insert("STARVALE_HOME", home_);
        variables.insert("STARVALE_SETTINGS", sandbox_.settingsFile().c_str());
        variables.insert("TMPDIR", home_ + "/temporary");
        // Neither the developer's keychain nor the desktop's own file dialog.
        variables.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        variables.insert("QT_QPA_PLATFORMTHEME", "generic");
        variables.insert("QT_QUICK_BACKEND", "software");
        variables.insert("ASAN_OPTIONS", "detect_leaks=0");
        return variables;
    }

    Lane lane_;
    TestMachine machine_;
    TestSandbox sandbox_;
    QString home_ = machine_.path("home");
    QString resultFile_ = home_ + "/result.png";
    QStringList planted_;
};

using Killed = testing::TestWithParam<Lane>;

// A restart may be killed in its turn, so deaths also fall into the recovery from an earlier one.
TEST_P(Killed, TheProgramLosesNothingAndPaysOnce) {
    const Life undisturbed = Computer(GetParam()).run({});
    ASSERT_FALSE(HasFailure());
    ASSERT_GT(undisturbed.fileOperations(), 20) << "The watch is blind.";

    std::mt19937 random(qEnvironmentVariableIntValue("STARVALE_FAULT_SEED") * Lane::count + GetParam().index);
    const auto nextMoment = [&] {
        return random() % 3 == 0 ? Moment{.request = int(random() % undisturbed.requests)}
                                 : Moment{.fileOperation = int(random() % undisturbed.fileOperations())};
    };
    for (int killsLeft = isLongRun() ? 100 / Lane::count + 1 : 2; killsLeft > 0 && !HasFailure();) {
        Computer computer(GetParam());
        for (int kills = 0; computer.run(killsLeft > 0 && kills < 4 ? nextMoment() : Moment()).killed;
             ++kills)
            --killsLeft;
    }
}

INSTANTIATE_LANES(Killed, true);

std::size_t roadNamed(std::string_view name) {
    const auto named = std::ranges::find_if(roads(), [&](const Road& road) { return road.name == name; });
    return std::size_t(named - roads().begin());
}

/// The drama stills kept in the accounts below `home`.
QStringList stillsBelow(const QString& home) {
    QStringList stills;
    for (QDirIterator entries(home + "/documents/corvel/accounts-v2", {"drama-*-cam?.img"}, QDir::Files,
                              QDirIterator::Subdirectories);
         entries.hasNext();)
        stills << entries.next();
    return stills;
}

/// Lets the sandbox's time pass while the program works, until `condition` holds.
void serveUntil(TestSandbox& sandbox, const std::function<bool()>& condition) {
    while (!waitUntil(condition, 500ms))
        sandbox.advance(1s);
}

// A member opens the program a second time while a paid set's stills come down, also while another process
// takes the folder's lock as it can. The second start brings the first copy forward and ends, having written
// nothing; what the first copy keeps afterwards is kept, and after a kill the next start takes the set up,
// with every still and one charge.
TEST(TwoCopies, ALaterStartHandsOverAndThePaidSetIsKeptWhole) {
    for (const bool folderLocked : {false, true}) {
        SCOPED_TRACE(folderLocked ? "another process locks the folder" : "the folder left alone");
        const std::size_t drama = roadNamed("drama_stills");
        Computer computer(Lane{drama, 0});
        TestSandbox& sandbox = computer.sandbox();
        sandbox.inject("/v1/beauty/assets/*", Fault::stall().always().only("GET"));
        QProcess first;
        computer.start(first, drama);
        QString reports;
        QString log;
        const auto ended = [&] {
            reports += first.readAllStandardOutput();
            log += first.readAllStandardError();
            return first.state() == QProcess::NotRunning;
        };
        serveUntil(sandbox, [&] { return ended() || (sandbox.waiting() > 0 && !sandbox.charges().empty()); });
        ASSERT_FALSE(ended()) << reports.toStdString() << log.toStdString();
        ASSERT_EQ(sandbox.charges().size(), 1);

        // Whatever lock it gets, it holds while the second start comes.
        QProcess locker;
        if (folderLocked) {
            locker.start(
                "sh", {"-c", R"(exec 9<"$0" && flock --exclusive --nonblock 9; echo tried; exec sleep 600)",
                       computer.home() + "/documents/corvel"});
            ASSERT_TRUE(waitUntil([&] { return locker.canReadLine(); }));
        }

        // The second start would sign the same member in and pick images in Photo Select.
        const QDir accounts(computer.home() + "/documents/corvel/accounts-v2");
        const QStringList accountsBefore = accounts.entryList();
        QProcess second;
        computer.start(second, roadNamed("main"), {.steps = 5});
        ASSERT_TRUE(second.waitForFinished(60000));
        EXPECT_TRUE(second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0);
        const QStringList done = QString(second.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        // It took no step and made, wrote, renamed, removed or listed nothing below the home folder.
        EXPECT_THAT(done, testing::IsEmpty()) << done.join('\n').toStdString();
        EXPECT_EQ(accounts.entryList(), accountsBefore);
        serveUntil(sandbox, [&] { return ended() || log.contains("brings this window forward"); });
        ASSERT_FALSE(ended()) << log.toStdString();
        locker.kill();
        locker.waitForFinished();

        // The first copy goes on and keeps what comes; it is killed once it has kept a still.
        const qsizetype handedOver = reports.size();
        sandbox.clearFaults();
        sandbox.release();
        const QRegularExpression kept(R"(file renaming to drama-\w+-cam\d\.img)");
        serveUntil(sandbox, [&] { return ended() || reports.indexOf(kept, handedOver) >= 0; });
        first.kill();
        first.waitForFinished();

        // The next start takes the set up: every still comes, and none is paid again.
        QProcess next;
        computer.start(next, drama, {.stays = true});
        serveUntil(sandbox, [&] {
            return next.state() == QProcess::NotRunning || stillsBelow(computer.home()).size() == 5;
        });
        EXPECT_EQ(stillsBelow(computer.home()).size(), 5) << next.readAllStandardOutput().toStdString();
        next.kill();
        next.waitForFinished();
        EXPECT_EQ(sandbox.charges().size(), 1);
        computer.run({});
    }
}

} // namespace
} // namespace sv::test
