#include "ui/controls/display/first_frame_gate.h"

#include <QQuickWindow>

namespace sv {

void FirstFrameGate::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && !open_)
        watch(data.window);
}

void FirstFrameGate::watch(QQuickWindow* window) {
    disconnect(synchronized_);
    if (!window)
        return;
    if (!window->isExposed())
        return openGate();
    // Sent while the user interface thread waits for the scene to be copied, so the frame cannot be an
    // earlier one; queued, the content is made while the render thread draws that frame.
    synchronized_ = connect(window, &QQuickWindow::afterSynchronizing, this, &FirstFrameGate::openGate,
                            Qt::QueuedConnection);
    window->update();
}

void FirstFrameGate::openGate() {
    disconnect(synchronized_);
    if (std::exchange(open_, true))
        return;
    emit opened();
}

} // namespace sv
