#include "platform/player/media_back_end.h"

#include "base/async/completer.h"

#include <QMediaFormat>

#include <thread>

namespace sv {
namespace {

struct Preparation {
    Completer<> made;
    // Not a pooled thread: those have a main context of their own, to which GStreamer would tie its watch of
    // the sound devices, and which nothing runs. Without one it goes to the UI thread's.
    std::thread thread{[this] {
        // Asking for the formats makes the back end.
        QMediaFormat().supportedFileFormats(QMediaFormat::Decode);
        post([this] { made.complete(); });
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

Task<> mediaBackEnd() {
    return preparation().made.task();
}

} // namespace sv
