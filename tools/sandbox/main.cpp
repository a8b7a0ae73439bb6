/*
 * Runs the sandbox as a program of its own: it reads the options, starts the service on a kept
 * folder, prints how to reach it, and then sleeps until a signal ends it. The service works on
 * other threads in the meantime, while the main thread does nothing but wait. The settings file
 * exists only while the service runs, so its presence tells other programs that there is something
 * to connect to.
 */
#include "sandbox/sandbox.h"
#include "sandbox/world/shipped.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <iostream>

namespace {

void greet(sv::sandbox::Sandbox& sandbox) {
    const auto member = sandbox.seededMember();
    // `std::endl` flushes, so a program reading this output through a pipe sees the lines at once
    // and not only when the sandbox ends.
    std::cout << "Starvale sandbox at " << sandbox.baseUrl() << " (a local stand-in, not an AI)\n"
              << "  Settings: " << sandbox.settingsFile().string() << "\n"
              << "  Sign in with e-mail " << member.email << " and password " << member.password << std::endl;
}

} // namespace

int main(int argc, char** argv) {
    // Blocked before any thread starts, so that only `sigwait` below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const QCoreApplication application(argc, argv);
    const QCommandLineOption dir("dir", "Keep the state and write settings.json in <folder>.", "folder");
    const QCommandLineOption fileStore("file-store", "Serve the clips under <folder>/assets.", "folder");
    const QCommandLineOption assets("assets", "Publish a first content from the pictures in <folder>.",
                                    "folder");
    QCommandLineParser arguments;
    arguments.setApplicationDescription("A local stand-in for Starvale's cloud service.");
    arguments.addHelpOption();
    arguments.addOptions({dir, fileStore, assets});
    arguments.process(application);
    // `showHelp` ends the process with status 2, so nothing below runs without a folder.
    if (arguments.value(dir).isEmpty())
        arguments.showHelp(2);

    try {
        sv::sandbox::Sandbox sandbox({.dir = arguments.value(dir).toStdString(),
                                      .fileStore = arguments.value(fileStore).toStdString(),
                                      .timeRuns = true});
        if (arguments.isSet(assets)) {
            // The listener is already running at this point, so the world is changed through
            // `with`, as request handlers do.
            sandbox.with([&](sv::sandbox::World& world) {
                knowShippedAssets(world, arguments.value(assets).toStdString());
            });
        }
        greet(sandbox);
        int received = 0;
        sigwait(&endings, &received);
        // Reached only after a signal. After a crash the file stays behind, which is why the
        // constructor of `Sandbox` removes it as well.
        std::filesystem::remove(sandbox.settingsFile());
    } catch (const std::exception& failure) {
        std::cerr << "starvale-sandbox: " << failure.what() << '\n';
        return 1;
    }
}
