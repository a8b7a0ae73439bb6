#include "platform/player/media_back_end.h"

#include "base/async/completer.h"

#include <QMediaFormat>

#include <thread>
#include <vector>

namespace sv {
namespace {

struct Preparation {
    /// UI thread only.
    bool made = false;
    std::vector<Completer<>> waiting;
    // Not a pooled thread: those have a main context of their own, to which GStreamer would tie its watch of
    // the sound devices, and which nothing runs. Without one it goes to the UI thread's.
    std::thread thread{[this] {
        // Asking for the formats makes the back end.
        QMediaFormat().supportedFileFormats(QMediaFormat::Decode);
        post([this] {
            made = true;
            for (const Completer<>& waiter : std::exchange(waiting, {}))
                waiter.complete();
        });
    }};

    ~Preparation() {
        if (thread.joinable())
            thread.join();
    }
};

Preparation& preparation() {
    static Preparation once;
    return once;
}

} // namespace

void prepareMediaBackEnd() {
    preparation();
}

Task<> mediaBackEnd(std::stop_token abandon) {
    Preparation& once = preparation();
    if (once.made)
        co_return;
    const Completer<> ready;
    once.waiting.push_back(ready);
    {
        const std::stop_callback abandoned(abandon, [ready] { ready.complete(); });
        co_await ready.task();
    }
    if (abandon.stop_requested())
        throw Cancelled();
}

} // namespace sv
