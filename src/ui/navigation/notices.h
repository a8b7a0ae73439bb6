#pragma once

#include "base/time/clock.h"

#include <QObject>
#include <QQmlEngine>

#include <deque>

namespace sv {

struct Notice {
    /// Shown as it is given.
    QString text;
    QString actionText;
    std::function<void()> action;
    Duration duration = 4s;
};

/// The short notices at the bottom of the window: one at a time, in order.
class Notices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator owns them.")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString actionText READ actionText NOTIFY changed)

public:
    explicit Notices(Clock& clock) : clock_(clock) {}

    /// A notice that repeats the last one waiting or showing is dropped.
    void show(Notice notice);
    void clear();

    /// Empty while none shows.
    QString text() const { return queue_.empty() ? QString() : queue_.front().text; }
    QString actionText() const { return queue_.empty() ? QString() : queue_.front().actionText; }

    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void triggerAction();

signals:
    void changed();

private:
    void showFront();

    Clock& clock_;
    std::deque<Notice> queue_;
    Timer timer_;
};

} // namespace sv
