#include "support/basics/planted_pipe.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace sv::test {

void plantPipe(const QString& path) {
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        throw std::runtime_error("The pipe cannot be made: " + path.toStdString());
}

bool endsWithoutWaitingOn(const QString& pipe, const std::function<void()>& work) {
    using namespace std::chrono_literals;
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    bool late = false;
    std::thread watch([&, name = QFile::encodeName(pipe)] {
        std::unique_lock held(mutex);
        if (ended.wait_for(held, 20s, [&] { return done; }))
            return;
        late = true;
        // A writer waits for a reader, which stays, so that what it writes lands in the pipe and nothing
        // breaks it; a reader waits for a writer, which goes at once, so that it then reads the end. Again
        // and again, for each that comes to wait.
        std::ignore = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        do {
            if (const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0)
                ::close(writer);
        } while (!ended.wait_for(held, 50ms, [&] { return done; }));
    });
    const auto stop = [&] {
        {
            const std::scoped_lock held(mutex);
            done = true;
        }
        ended.notify_all();
        watch.join();
    };
    try {
        work();
    } catch (...) {
        stop();
        throw;
    }
    stop();
    return !late;
}

} // namespace sv::test
