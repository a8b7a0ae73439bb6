#include "app/startup/running_copy.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/process_lock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWindow>

#include <filesystem>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace sv {
namespace {

constexpr QByteArrayView request = "forward\n";
constexpr QByteArrayView promise = "coming\n";

/// How long a later start gives the copy that holds the folder to answer: that copy answers from its
/// interface's thread, which may be busy with its own start, and may not listen yet.
constexpr int answerWait = 30000;
/// How long a later start waits for an answer before it looks at the lock again.
constexpr int glance = 100;
/// How long the running copy keeps a connection that has not asked.
constexpr Duration idleWait = 2s;

#ifndef Q_OS_WIN
/// The member's runtime folder, when it is a folder of theirs that no one else may enter.
QString privateRuntimeFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    struct stat status{};
    if (folder.isEmpty() || ::stat(QFile::encodeName(folder).constData(), &status) != 0 ||
        !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() || (status.st_mode & 0077) != 0) {
        qWarning("The runtime folder %s is not this user's alone: a later start cannot find this one",
                 qUtf8Printable(folder));
        return {};
    }
    return folder;
}
#endif

} // namespace

/// What a claim found, off the interface's thread.
struct RunningCopy::Found {
    Start start;
    std::unique_ptr<ProcessLock> lock;
};

RunningCopy::Found RunningCopy::seek(const QString& folder) {
    try {
        createFolder(folder);
    } catch (const FileError&) {
        return {Start::Unreachable, nullptr};
    }
    const QString name = serverName(folder);
    std::unique_ptr<QLocalSocket> asked;
    QByteArray answer;
    bool told = false;
    for (const QDeadlineTimer patience(answerWait);;) {
        ProcessLock::Attempt attempt;
        try {
            attempt = ProcessLock::tryTake(folder);
        } catch (const FileError&) {
            return {Start::Unreachable, nullptr};
        }
        if (attempt.outcome == ProcessLock::Outcome::Taken)
            return {Start::Runs, std::move(attempt.lock)};
        if (attempt.outcome == ProcessLock::Outcome::NoLocks)
            return {Start::Lockless, nullptr};
        if (!std::exchange(told, true))
            qInfo("The data folder %s is held; this start asks the copy that holds it to come forward",
                  qUtf8Printable(QDir::toNativeSeparators(folder)));

        // The copy that holds it may not listen yet, or may end meanwhile: it is asked again.
        if (asked && asked->state() != QLocalSocket::ConnectedState)
            asked.reset();
        if (!asked && !name.isEmpty()) {
            asked = std::make_unique<QLocalSocket>();
            asked->connectToServer(name);
            if (asked->waitForConnected(glance)) {
                asked->write(request.data(), request.size());
                answer.clear();
            } else {
                asked.reset();
            }
        }
        if (asked && asked->waitForReadyRead(glance)) {
            answer += asked->read(promise.size() - answer.size());
            if (answer == promise)
                return {Start::HandedOver, nullptr};
            if (answer.size() == promise.size())
                asked.reset();
        } else if (!asked) {
            QThread::msleep(glance);
        }
        if (patience.hasExpired())
            return {Start::Unanswered, nullptr};
    }
}

RunningCopy::RunningCopy(QString folder, std::shared_ptr<Clock> clock)
    : folder_(std::move(folder)), clock_(std::move(clock)) {}

RunningCopy::~RunningCopy() {
    // Its connections end with it, and each takes its idle timer along.
    server_.reset();
}

QString RunningCopy::serverName(const QString& folder) {
#ifdef Q_OS_WIN
    // The system names a pipe by its own rule, which gives it its user's rights only.
    return "starvale-" + sha256Hex(QDir::cleanPath(folder).toLower().toUtf8()).left(32);
#else
    // The folder's identity, which the same folder has by any path: a link, a bind mount, "..". A short
    // name in a folder of the member's alone, whatever the length of the data folder's path.
    struct stat status{};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0)
        return {};
    const QString runtime = privateRuntimeFolder();
    if (runtime.isEmpty())
        return {};
    const QByteArray identity =
        QByteArray::number(quint64(status.st_dev)) + ":" + QByteArray::number(quint64(status.st_ino));
    return runtime + "/starvale-" + sha256Hex(identity).left(32) + ".socket";
#endif
}

RunningCopy::Start RunningCopy::claim() {
    if (mayWrite())
        return Start::Runs;
    return take(seek(folder_));
}

Task<RunningCopy::Start> RunningCopy::claimAgain() {
    if (mayWrite())
        co_return Start::Runs;
    co_return take(co_await inBackground([folder = folder_] { return seek(folder); }));
}

RunningCopy::Start RunningCopy::take(Found found) {
    if (found.start == Start::Unreachable)
        qWarning("The data folder %s cannot be made or locked: no account is opened",
                 qUtf8Printable(QDir::toNativeSeparators(folder_)));
    if (found.start == Start::Lockless) {
        qWarning("The file system of the data folder %s keeps no locks: another start may open it beside "
                 "this copy",
                 qUtf8Printable(QDir::toNativeSeparators(folder_)));
        lockless_ = true;
    }
    if (found.lock) {
        lock_ = std::move(found.lock);
        try {
            createPrivateFolder(folder_);
        } catch (const FileError& error) {
            qWarning("The data folder %s stays open to others: %s",
                     qUtf8Printable(QDir::toNativeSeparators(folder_)), qUtf8Printable(error.message()));
        }
        listen();
    }
    return found.start;
}

void RunningCopy::listen() {
    server_ = std::make_unique<QLocalServer>();
    const QString name = serverName(folder_);
    if (name.isEmpty())
        return;
    // What a killed copy left under the socket's name is no one's now that this copy holds the lock.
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

void RunningCopy::answer() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] { idle_.erase(socket); });
        // A connection that does not ask is no later start, and would keep a descriptor for good.
        idle_.emplace(socket, clock_->after(idleWait, [socket] { socket->abort(); }));
        // Only a request is read, and whatever else comes ends the connection.
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, heard = QByteArray()]() mutable {
            heard += socket->read(request.size() - heard.size());
            if (heard.size() < request.size())
                return;
            idle_.erase(socket);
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
