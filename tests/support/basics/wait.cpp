#include "support/basics/wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace sv::test {

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
    // Some conditions, such as a file's existence, come true without any event.
    QTimer heartbeat;
    heartbeat.start(5);
    for (const QDeadlineTimer deadline(patience); !condition();) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace sv::test
