#pragma once

#include <QObject>

#include <memory>

namespace sv {

/// Whether the application is in the foreground. It counts as there while one of its own dialogs is open.
class Foreground : public QObject {
    Q_OBJECT

public:
    bool isForeground() const { return foreground_; }

    void setWindowActive(bool active);
    void dialogOpened();
    void dialogClosed();

signals:
    /// Back in the foreground.
    void resumed();
    void paused();

private:
    void update();

    bool windowActive_ = true;
    int openDialogs_ = 0;
    bool foreground_ = true;
};

/// A `Foreground` that follows the application's windows.
std::shared_ptr<Foreground> makeSystemForeground();

} // namespace sv
