#pragma once

#include "base/async/task_owner.h"

#include <QQmlEngine>

namespace sv {

/// Holds the window on the start-up view until the start-up step has completed.
/// No account is open yet, so its texts follow the language of the device.
class CorvelStartupGate : public TaskOwner {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool ready READ isReady NOTIFY changed)
    Q_PROPERTY(QString waitingText READ waitingText CONSTANT)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString retryText READ retryText NOTIFY changed)

public:
    CorvelStartupGate(std::function<Task<>()> step, const QString& deviceLanguage);

    /// Runs the step, unless it is running.
    Q_INVOKABLE void initialize() { launch(run()); }
    /// Shows `problem` for good, without a retry.
    void refuse(const QString& problem);

    bool isReady() const { return state_ == State::Ready; }
    QString waitingText() const;
    QString errorText() const;
    QString retryText() const;

signals:
    void changed();
    void becameReady();

private:
    enum class State { Idle, Busy, Ready, Failed, Refused };

    Task<> run();
    void enter(State state);

    std::function<Task<>()> step_;
    bool korean_;
    State state_ = State::Idle;
    QString problem_;
};

} // namespace sv
