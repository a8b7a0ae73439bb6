#pragma once

#include "base/async/task.h"
#include "base/time/clock.h"

#include <QObject>

#include <memory>
#include <unordered_map>

class QLocalServer;
class QLocalSocket;
class QWindow;

namespace sv {

class ProcessLock;

/// One copy of the program runs for a data folder, since each copy would write its own snapshots of the
/// same accounts over the other's. The copy that runs holds the folder's lock, which the system drops when
/// that copy ends, however it ends, and listens on a socket named after the folder in the member's runtime
/// folder. A later start on the same folder asks it to come forward and ends, having opened nothing of the
/// folder's. No account of the folder is opened for writing unless `mayWrite()`.
class RunningCopy : public QObject {
    Q_OBJECT

public:
    enum class Start {
        /// This copy holds the folder, until it is destroyed.
        Runs,
        /// The folder's file system keeps no locks, so this copy runs without one.
        Lockless,
        /// The copy that runs was asked to come forward, and said it would.
        HandedOver,
        /// A copy, or some other process, holds the folder and did not answer in time.
        Unanswered,
        /// The folder cannot be made or opened; the account's own opening says what is wrong.
        Unreachable,
    };

    /// For the data folder `folder`, which it does not claim yet. Its clock ends idle connections.
    RunningCopy(QString folder, std::shared_ptr<Clock> clock);
    ~RunningCopy() override;

    /// Claims the folder (made 0700 if need be) for this process, or asks the copy that holds it to come
    /// forward. While it waits for an answer it takes the folder as soon as that copy ends. Blocks, for
    /// 30 seconds at most.
    Start claim();
    /// The same off the interface's thread, for a start that tries again. At once while the folder is held.
    Task<Start> claimAgain();

    /// Whether this copy holds the folder, or runs where no lock can be.
    bool mayWrite() const { return lock_ || lockless_; }

    /// The name on which the copy that holds `folder` listens, or empty where there can be none.
    static QString serverName(const QString& folder);

signals:
    /// A later start asked for this copy's window.
    void comeForwardAsked();

private:
    struct Found;

    /// Takes the folder's lock, or asks the copy that holds it to come forward until it promises to, the lock
    /// frees or the time is up. Any thread.
    static Found seek(const QString& folder);
    Start take(Found found);
    void listen();
    void answer();

    QString folder_;
    std::shared_ptr<Clock> clock_;
    std::unique_ptr<ProcessLock> lock_;
    bool lockless_ = false;
    std::unique_ptr<QLocalServer> server_;
    /// What ends each connection that has not asked yet.
    std::unordered_map<QLocalSocket*, Timer> idle_;
};

/// Shows the window as it stood before it was minimised, above the others, and asks for the keyboard.
void bringForward(QWindow& window);

} // namespace sv
