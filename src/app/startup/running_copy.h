#pragma once

#include <QObject>

#include <memory>

class QLocalServer;
class QWindow;

namespace sv {

class ProcessLock;

/// One copy of the program runs for a data folder, since each copy would write its own snapshots of the
/// same accounts over the other's. The copy that runs holds the folder's lock, which the system drops when
/// that copy ends, however it ends, and it listens on a socket beside the lock. A later start on the same
/// folder asks it to come forward and ends, having opened nothing of the folder's.
class RunningCopy : public QObject {
    Q_OBJECT

public:
    enum class Start {
        /// This copy holds the folder; `copy` keeps it so until it is destroyed.
        Runs,
        /// The copy that runs was asked to come forward, and said it would.
        HandedOver,
        /// A copy holds the folder and did not answer in time.
        Unanswered,
    };
    struct Claim {
        Start start;
        std::unique_ptr<RunningCopy> copy;
    };

    /// Claims `folder` (made 0700 if need be) for this process, or asks the copy that holds it to come
    /// forward. Blocks, for some seconds at most. When the folder or its lock cannot be made, this copy runs
    /// without them, and logs so.
    static Claim claim(const QString& folder);

    ~RunningCopy() override;

signals:
    /// A later start asked for this copy's window.
    void comeForwardAsked();

private:
    RunningCopy(std::unique_ptr<ProcessLock> lock, const QString& folder);
    void answer();

    std::unique_ptr<ProcessLock> lock_;
    std::unique_ptr<QLocalServer> server_;
};

/// Shows the window as it stood before it was minimised, above the others, and asks for the keyboard.
void bringForward(QWindow& window);

} // namespace sv
