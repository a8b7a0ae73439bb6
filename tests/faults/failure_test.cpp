#include "base/async/background.h"
#include "base/files.h"
#include "sandbox/world/scenes.h"
#include "support/basics/test_clips.h"
#include "support/faults/file_watch.h"
#include "support/journey/running_app.h"
#include "trial.h"

#include <QTemporaryDir>

#include <netinet/in.h>

namespace sv::test {
namespace {

using sandbox::Fault;

/// One clip for every walk of this process, outside any walk's home, so that no fault strikes its reading.
const QString& practiceClip() {
    static const QTemporaryDir folder;
    static const QString clip = writeColorClip(folder.filePath("take.mp4"));
    return clip;
}

/// One walk of the application, on a fresh machine.
class Outing : public RunningApp {
public:
    Outing() {
        Folders& folders = machine.platform.folders;
        for (QString* folder :
             {&folders.documents, &folders.applicationSupport, &folders.configuration, &folders.temporary})
            *folder = home + "/" + folder->section('/', -1);
        createFolder(folders.temporary);
    }

    /// Gives the messages that the member was shown.
    QStringList follow(const Road& road) {
        QStringList complaints;
        const sandbox::Credentials member = sandbox.seededMember();
        Walker walker{
            .screen = *this,
            .email = member.email.c_str(),
            .password = member.password.c_str(),
            .photo = machine.platform.folders.asset(standInPhoto),
            .clip = practiceClip(),
            .resultFile = resultFile,
            .answerDialog =
                [this](const QString& path) {
                    machine.dialogs->filesToChoose = {{path}};
                    machine.dialogs->savePaths = {path};
                },
            .open = [this](const QString& destination,
                           std::any route) { navigator().openByName(destination, std::move(route)); },
            .meanwhile = [this] { passTime(); },
            .onComplaint = [&](const QString& message) { complaints << message.simplified(); }};
        if (*road.stageScene != '\0') {
            const std::string scene = readFile(machine.platform.folders.asset(road.stageScene)).toStdString();
            sandbox.with([&](sandbox::World& world) { registerScene(world, road.stageScene, scene); });
        }
        try {
            launch();
            walk(road, walker);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << '\n' << saveScreenshot("failed-walk").toStdString();
        }
        quit();
        return complaints;
    }

    const QString home = machine.path("home");
    const QString resultFile = home + "/result.png";

private:
    // Time stands still while real work is under way, so that a slow machine runs into no time limit.
    void passTime() {
        const int connections = connectionsToSandbox();
        if (connections == 0)
            sandbox.release();
        if (connections <= sandbox.waiting())
            advance(connections == 0 ? 3s : 10s);
        finishBackgroundWork();
    }

    int connectionsToSandbox() {
        const int port = QUrl(sandbox.baseUrl().c_str()).port();
        return int(std::ranges::count_if(
            QDir("/proc/self/fd").entryList(QDir::System | QDir::Files), [&](const QString& descriptor) {
                sockaddr_in peer{};
                socklen_t size = sizeof peer;
                return getpeername(descriptor.toInt(), reinterpret_cast<sockaddr*>(&peer), &size) == 0 &&
                       peer.sin_family == AF_INET && ntohs(peer.sin_port) == port;
            }));
    }
};

class Failing : public testing::TestWithParam<Lane> {
protected:
    // No picture is judged here, and drawing with software GL would take most of the time.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    const Road& road() const { return GetParam().road(); }

    /// Calls `strike(n, kind)` for this lane's cases, until it says that the road has no Nth occasion. The
    /// long run tries each kind at each N; the short one tries one kind, at every `stride`th N.
    void forEachCase(int kinds, int stride, const std::function<bool(int n, int kind)>& strike) {
        int cases = 0;
        for (int number = GetParam().index; isLongRun() || !HasFailure(); number += Lane::count, ++cases) {
            const bool struck = isLongRun() ? strike(number / kinds, number % kinds)
                                            : strike(number * stride, number % kinds);
            if (!struck)
                break;
        }
        EXPECT_TRUE(HasFailure() || cases >= 2) << "The faults do not strike.";
    }

    void judge(Outing& outing, const QString& fault, const QStringList& complaints) {
        SCOPED_TRACE(fault.toStdString());
        std::cout << fault.toStdString() << ": " << complaints.join(" | ").toStdString() << std::endl;
        // The member's photo and password are sound, and a library's words are no message.
        static const QRegularExpression misleading("6 MB|password|curl|SSL|exception|std::");
        EXPECT_THAT(complaints.filter(misleading), testing::IsEmpty());
        expectArrived(road(), outing.home, outing.sandbox, outing.resultFile);
        EXPECT_THAT(unfinishedFiles(outing.home), testing::IsEmpty());
    }
};

TEST_P(Failing, TheNthFileOperationLosesNothing) {
    static constexpr int errors[] = {ENOSPC, EACCES};
    forEachCase(std::size(errors), 5, [this](int n, int kind) {
        Outing outing;
        QString fault;
        std::optional<FileWatch> watch(std::in_place, outing.home, [&](const FileOperation& operation) {
            if (n-- != 0)
                return 0;
            fault = qt_error_string(errors[kind]) + " when " + operation.description();
            return errors[kind];
        });
        const QStringList complaints = outing.follow(road());
        watch.reset();
        judge(outing, fault, complaints);
        return !fault.isEmpty();
    });
}

TEST_P(Failing, TheNthRequestLosesNothing) {
    static const std::pair<const char*, Fault> faults[] = {
        {"Reset", Fault::reset()},
        {"Stall", Fault::stall()},
        {"Dropped answer", Fault::dropAnswer()},
        {"Silence", Fault::hold()},
        {"Body without a length", Fault::unsized()},
        {"Error page", Fault::answer({200, "image/png", "<!doctype html><title>Busy</title>"})}};
    forEachCase(std::size(faults), 1, [this](int n, int kind) {
        Outing outing;
        outing.sandbox.inject("*", faults[kind].second.after(n));
        const QStringList complaints = outing.follow(road());
        const auto requests = outing.sandbox.requests();
        const bool struck = n < std::ssize(requests);
        judge(outing, struck ? QString("%1 at %2").arg(faults[kind].first, requests[n].path.c_str()) : "",
              complaints);
        return struck;
    });
}

INSTANTIATE_LANES(Failing, false);

// The roads begin on a fresh machine, where an empty store is the right one.
TEST(UnlistableFolder, IsNotTakenForANewAccount) {
    const TestMachine machine;
    const auto makeStore = [&] {
        return std::make_shared<CorvelStore>(machine.path("account"), machine.clock, [] { return true; });
    };
    const auto earlier = makeStore();
    await(earlier->load());
    await(earlier->set("nickname", "Mina"));

    const FileWatch watch(machine.path("account"), [](const FileOperation& operation) {
        return operation.kind == FileOperation::Kind::List ? EACCES : 0;
    });
    EXPECT_NE(failureOf<FileError>(makeStore()->load()), "");
}

} // namespace
} // namespace sv::test
