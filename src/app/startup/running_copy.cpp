#include "app/startup/running_copy.h"

#include "base/digest.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/process_lock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWindow>

#include <filesystem>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace sv {
namespace {

constexpr QByteArrayView request = "forward\n";
constexpr QByteArrayView promise = "coming\n";

/// How long a later start gives the copy that runs to answer: that copy answers from its interface's thread,
/// which may be busy with its own start.
constexpr int answerWait = 30000;
/// How long a later start tries again while the copy that holds the lock has not begun to listen yet.
constexpr int listenWait = 5000;

QString lockPath(const QString& folder) {
    return folder + "/running.lock";
}

/// A path in the member's own folder on a Unix, out of other local users' reach. Windows names a pipe by the
/// system's rule, which gives it its user's rights only: the folder's digest tells one data folder from
/// another.
QString serverName(const QString& folder) {
#ifdef Q_OS_WIN
    return "starvale-" + sha256Hex(QDir::cleanPath(folder).toLower().toUtf8()).left(32);
#else
    return folder + "/running.socket";
#endif
}

/// Asks the copy that listens at `name` to come forward; true once it promised to.
bool askToComeForward(const QString& name) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(request.data(), request.size());
    QByteArray answer;
    for (const QDeadlineTimer patience(answerWait);
         answer.size() < promise.size() && socket.waitForReadyRead(int(patience.remainingTime()));)
        answer += socket.read(promise.size() - answer.size());
    return answer == promise;
}

} // namespace

RunningCopy::Claim RunningCopy::claim(const QString& folder) {
    for (const QDeadlineTimer patience(listenWait);;) {
        std::unique_ptr<ProcessLock> lock;
        try {
            createFolder(folder);
            lock = ProcessLock::tryTake(lockPath(folder));
            // Whoever could reach the folder could reach the socket in it.
            if (lock)
                createPrivateFolder(folder);
        } catch (const FileError&) {
            // A folder that cannot be written fails the account's own opening too, which says so to the
            // member.
            qWarning("The data folder %s takes no lock: another start may open it beside this copy",
                     qUtf8Printable(QDir::toNativeSeparators(folder)));
            return {Start::Runs, std::unique_ptr<RunningCopy>(new RunningCopy(nullptr, folder))};
        }
        if (lock)
            return {Start::Runs, std::unique_ptr<RunningCopy>(new RunningCopy(std::move(lock), folder))};
        if (askToComeForward(serverName(folder)))
            return {Start::HandedOver, nullptr};
        // The copy that holds the lock may not listen yet, or may have ended just now.
        if (patience.hasExpired())
            return {Start::Unanswered, nullptr};
        QThread::msleep(100);
    }
}

RunningCopy::RunningCopy(std::unique_ptr<ProcessLock> lock, const QString& folder)
    : lock_(std::move(lock)), server_(std::make_unique<QLocalServer>()) {
    if (!lock_)
        return;
    // What a killed copy left under the socket's name is no one's now that this copy holds the lock.
    const QString name = serverName(folder);
#ifndef Q_OS_WIN
    std::error_code error;
    std::filesystem::remove_all(name.toStdU16String(), error);
#endif
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name))
        qWarning("A later start of the program cannot reach this one: %s (%s)",
                 qUtf8Printable(server_->errorString()), qUtf8Printable(QDir::toNativeSeparators(name)));
    connect(server_.get(), &QLocalServer::newConnection, this, &RunningCopy::answer);
}

RunningCopy::~RunningCopy() = default;

void RunningCopy::answer() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Only a request is read, and whatever else comes ends the connection.
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, heard = QByteArray()]() mutable {
            heard += socket->read(request.size() - heard.size());
            if (heard.size() < request.size())
                return;
            if (heard == request) {
                socket->write(promise.data(), promise.size());
                socket->flush();
                emit comeForwardAsked();
            }
            socket->disconnectFromServer();
        });
    }
}

void bringForward(QWindow& window) {
#ifdef Q_OS_WIN
    // The view is a child of the runner's window, which is what the member sees.
    const HWND topLevel = GetAncestor(reinterpret_cast<HWND>(window.winId()), GA_ROOT);
    if (IsIconic(topLevel))
        ShowWindow(topLevel, SW_RESTORE);
    SetForegroundWindow(topLevel);
#else
    if (const Qt::WindowStates states = window.windowStates(); states.testFlag(Qt::WindowMinimized)) {
        const Qt::WindowStates before = states & ~Qt::WindowMinimized;
        if (before.testFlag(Qt::WindowMaximized))
            window.showMaximized();
        else if (before.testFlag(Qt::WindowFullScreen))
            window.showFullScreen();
        else
            window.showNormal();
    }
    window.raise();
    window.requestActivate();
#endif
}

} // namespace sv
