/*
 * Starts Xvfb as a child process, learns from a pipe which display it took, and then points this
 * process's environment at that display and at a temporary home. The destructor ends the server
 * and waits for it, so no zombie stays behind.
 */
#include "support/basics/private_display.h"

#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sv::test {

PrivateDisplay::PrivateDisplay() {
    int channel[2];
    if (pipe(channel) != 0)
        qFatal("No pipe for the X server.");
    const QByteArray descriptor = QByteArray::number(channel[1]);
    server_ = fork();
    if (server_ == 0) {
        // Ends the server when the test dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", descriptor.constData(), "-screen", "0", "1920x1080x24",
               "-nolisten", "tcp", "-noreset", nullptr);
        _exit(1);
    }
    // While the parent kept this end open, the read below would never see the end of the pipe if
    // Xvfb failed to start.
    close(channel[1]);
    QByteArray number;
    for (char digit; read(channel[0], &digit, 1) == 1 && digit != '\n';)
        number += digit;
    close(channel[0]);
    if (number.isEmpty())
        qFatal("Xvfb did not start. Run scripts/install-packages --check.");

    // The caches of fonts, shaders and media plug-ins stay the developer's: they take seconds to fill.
    if (!qEnvironmentVariableIsSet("XDG_CACHE_HOME"))
        qputenv("XDG_CACHE_HOME", qgetenv("HOME") + "/.cache");
    // This must follow the lines above, which still need the developer's HOME.
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, QFile::encodeName(home_.path()));
    for (const char* name : {"WAYLAND_DISPLAY", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "STARVALE_SETTINGS"})
        qunsetenv(name);
    qputenv("DISPLAY", ":" + number);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    qputenv("LC_ALL", "C.UTF-8");
}

PrivateDisplay::~PrivateDisplay() {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

} // namespace sv::test
