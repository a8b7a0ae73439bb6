#pragma once

#include <QMutex>
#include <QQuickWindow>

#include <functional>

namespace sv::probe {

/// Tells when the first frame that shows something has been handed to the screen.
class FrameWatch : public QObject {
public:
    struct Wanted {
        /// The objectName of an item that must show; empty for any frame.
        QString key;
        /// No picture in the window is still loading.
        bool withPictures = false;
        /// Called on the render thread.
        std::function<void()> shown;
    };

    void attach(QQuickWindow& window);
    void await(Wanted wanted);
    int framesDrawn() const { return frames_; }

private:
    void examine(const QQuickWindow& window);
    void announce();

    QMutex mutex_;
    QList<Wanted> waiting_;
    QList<Wanted> inThisFrame_;
    std::atomic<int> frames_ = 0;
};

} // namespace sv::probe
