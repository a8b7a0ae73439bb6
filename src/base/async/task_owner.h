#pragma once

#include "base/async/task.h"

#include <QObject>

#include <memory>

namespace sv {

/// An object that its running tasks keep alive. Always made with `std::make_shared`, never given a parent.
class TaskOwner : public QObject, public std::enable_shared_from_this<TaskOwner> {
    Q_OBJECT

public:
    /// The one way to start a task that nobody awaits: holds this object until the task has ended and reports
    /// an exception that escapes it. Not usable in a constructor.
    void launch(Task<> task);

protected:
    TaskOwner() = default;

    /// For the first line of a coroutine that others await and that may outlive their interest in this
    /// object.
    [[nodiscard]] std::shared_ptr<const TaskOwner> keepAlive() const { return shared_from_this(); }
};

} // namespace sv
