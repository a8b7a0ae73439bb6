// Lets program.py see and press a running Qt Quick program: a line of JSON a command and an answer, over an
// inherited socket. Each answer bears its command's id and the time of the monotonic clock.
#include "probe/commands.h"
#include "probe/frame_watch.h"

#include <QGenericPlugin>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QPointer>
#include <QSocketNotifier>

#include <chrono>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sv::probe {
namespace {

class Probe : public QObject {
public:
    explicit Probe(int socket) : socket_(socket) {
        fcntl(socket_, F_SETFD, FD_CLOEXEC);
        qApp->installEventFilter(this);
        // What was sent before the start can wait for the very first frame.
        receive();
    }

private:
    bool eventFilter(QObject* receiver, QEvent*) override {
        window_ = qobject_cast<QQuickWindow*>(receiver);
        if (window_) {
            qApp->removeEventFilter(this);
            frames_.attach(*window_);
            auto* notifier = new QSocketNotifier(socket_, QSocketNotifier::Read, window_);
            connect(notifier, &QSocketNotifier::activated, this, &Probe::receive);
        }
        return false;
    }

    void receive() {
        char bytes[4096];
        const ssize_t count = recv(socket_, bytes, sizeof bytes, MSG_DONTWAIT);
        if (count == 0) // The driver has gone, and nobody else would end the program.
            _exit(1);
        unread_.append(bytes, std::max<ssize_t>(count, 0));
        for (qsizetype end; (end = unread_.indexOf('\n')) >= 0;) {
            const QJsonObject command = QJsonDocument::fromJson(unread_.left(end)).object();
            unread_.remove(0, end + 1);
            handle(command);
        }
    }

    void handle(const QJsonObject& command) {
        const QJsonValue id = command["id"];
        if (command["do"] == "frame") {
            frames_.await({.key = command["key"].toString(),
                           .withPictures = command["pictures"].toBool(),
                           .shown = [this, id] { answer(id, "value", true); }});
            if (window_ && command["redraw"].toBool())
                window_->update();
        } else if (command["do"] == "frames") {
            answer(id, "value", frames_.framesDrawn());
        } else {
            try {
                answer(id, "value", window_ ? perform(*window_, command) : QJsonValue());
            } catch (const std::runtime_error& error) {
                answer(id, "error", error.what());
            }
        }
    }

    void answer(const QJsonValue& id, const char* kind, const QJsonValue& content) const {
        const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
        const QJsonDocument line({{"id", id}, {"time", now.count()}, {kind, content}});
        const QByteArray bytes = line.toJson(QJsonDocument::Compact) + '\n';
        send(socket_, bytes.constData(), bytes.size(), MSG_NOSIGNAL);
    }

    int socket_;
    QByteArray unread_;
    QPointer<QQuickWindow> window_;
    FrameWatch frames_;
};

} // namespace

class Plugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")

public:
    /// Qt passes what follows the colon in QT_QPA_GENERIC_PLUGINS.
    QObject* create(const QString&, const QString& descriptor) override {
        return new Probe(descriptor.toInt());
    }
};

} // namespace sv::probe

#include "probe.moc"
