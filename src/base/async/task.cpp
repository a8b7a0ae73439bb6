/*
 * Queues calls on the application object, whose thread then runs them.
 */
#include "base/async/task.h"

#include "base/async/completer.h"

#include <QCoreApplication>

namespace sv {

// Without an application object the call is dropped, unrun.
void post(std::function<void()> call) {
    if (auto* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, std::move(call), Qt::QueuedConnection);
}

Task<> nextTurn() {
    const Completer<> turn;
    auto task = turn.task();
    turn.complete();
    return task;
}

} // namespace sv
