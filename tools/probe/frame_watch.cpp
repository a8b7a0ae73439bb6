/*
 * Each wanted frame passes through two lists. It waits in the first until a synchronisation finds
 * that the scene shows it, then in the second until the next swap, when its callback runs. The
 * mutex guards the first list, which await() fills while examine() sorts it.
 */
#include "probe/frame_watch.h"

#include "probe/shown_items.h"

namespace sv::probe {
namespace {

// The scene rectangle is compared with the window, so a picture scrolled out of view holds no
// frame back.
bool isLoadingPicture(QQuickItem* item) {
    return item->inherits("sv::PictureItem") && item->property("loading").toBool() &&
           item->mapRectToScene(item->boundingRect()).intersects({{}, item->window()->size()});
}

bool shows(const QQuickWindow& window, const FrameWatch::Wanted& wanted) {
    const auto keyed = [&](QQuickItem* item) { return hasKey(item, wanted.key); };
    return (wanted.key.isEmpty() || topmost(window, keyed)) &&
           !(wanted.withPictures && topmost(window, isLoadingPicture));
}

} // namespace

void FrameWatch::attach(QQuickWindow& window) {
    // The UI thread stands still while the scene is synchronised, so the items can be read.
    connect(
        &window, &QQuickWindow::beforeSynchronizing, this, [this, &window] { examine(window); },
        Qt::DirectConnection);
    connect(&window, &QQuickWindow::frameSwapped, this, &FrameWatch::announce, Qt::DirectConnection);
}

void FrameWatch::await(Wanted wanted) {
    const QMutexLocker lock(&mutex_);
    waiting_.append(std::move(wanted));
}

void FrameWatch::examine(const QQuickWindow& window) {
    const QMutexLocker lock(&mutex_);
    // The exchange empties the list before the loop, so a wanted frame that does not show yet can
    // be appended to it again.
    for (Wanted& wanted : std::exchange(waiting_, {}))
        (shows(window, wanted) ? inThisFrame_ : waiting_).append(std::move(wanted));
}

void FrameWatch::announce() {
    // Counted before the callbacks, so that framesDrawn() includes this frame when one of them
    // runs.
    ++frames_;
    for (const Wanted& wanted : std::exchange(inThisFrame_, {}))
        wanted.shown();
}

} // namespace sv::probe
