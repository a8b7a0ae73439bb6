#include "base/async/task_owner.h"

#include "base/errors.h"

namespace sv {
namespace {

Task<> runHeld(std::shared_ptr<TaskOwner> owner, Task<> task) {
    try {
        co_await task;
    } catch (const Cancelled&) {
        // Its counterpart was closed: there is nobody left to tell.
    } catch (const std::exception& error) {
        qCritical("A task of %s failed: %s", owner->metaObject()->className(), error.what());
    }
    // The task's frame still holds its parameters, which may point into the owner.
    post([owner] {});
}

} // namespace

void TaskOwner::launch(Task<> task) {
    runHeld(shared_from_this(), std::move(task));
}

} // namespace sv
