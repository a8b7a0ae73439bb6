/*
 * Puts HTTPS in front of a plain HTTP server: a thread listens on a free local port and passes
 * each request on to the plain origin, then copies status, headers and body back. The constructor
 * returns once the server runs, and the destructor stops it before joining the thread.
 */
#include "support/basics/tls_relay.h"

#include "sandbox/server/certificate.h"

#include <QUrl>
#include <httplib.h>

namespace sv::test {
namespace {

bool isOneOf(const std::string& name, std::initializer_list<const char*> names) {
    // Only `name` is lowered, so the names compared with must be given in lower case.
    const QByteArray lower = QByteArray::fromStdString(name).toLower();
    return std::ranges::any_of(names, [&](const char* each) { return lower == each; });
}

// Each side of the relay frames its own messages.
bool isFraming(const std::string& name) {
    return isOneOf(name, {"content-length", "transfer-encoding", "connection"});
}

} // namespace

TlsRelay::TlsRelay(const std::filesystem::path& certificateFolder, const QString& plainOrigin) {
    const sandbox::Certificate certificate = sandbox::certificateIn(certificateFolder);
    server_ = std::make_unique<httplib::SSLServer>(certificate.certificateFile.c_str(),
                                                   certificate.keyFile.c_str());
    const QUrl plain(plainOrigin);
    const std::string host = plain.host().toStdString();
    const int plainPort = plain.port(80);
    // The handler outlives the constructor, so it holds copies of the host and port.
    const httplib::Server::Handler relay = [host, plainPort](const httplib::Request& in,
                                                             httplib::Response& out) {
        httplib::Client client(host, plainPort);
        // The body passes through still compressed, in keeping with the content-encoding header
        // that is copied along with it.
        client.set_decompress(false);
        httplib::Request forwarded;
        forwarded.method = in.method;
        // The target includes the query, which the path alone would lose.
        forwarded.path = in.target;
        forwarded.body = in.body;
        for (const auto& [name, value] : in.headers) {
            // httplib adds the address and port entries to the requests it receives; they were
            // never sent by the client. Without the old host header, the client fills in that of
            // the plain server.
            if (!isFraming(name) &&
                !isOneOf(name, {"host", "remote_addr", "remote_port", "local_addr", "local_port"}))
                forwarded.headers.emplace(name, value);
        }
        const httplib::Result answer = client.send(forwarded);
        // No answer at all, such as a refused connection, becomes a 502; an error status from the
        // plain server is passed on as it is.
        if (!answer) {
            out.status = 502;
            return;
        }
        out.status = answer->status;
        for (const auto& [name, value] : answer->headers) {
            if (!isFraming(name))
                out.headers.emplace(name, value);
        }
        out.body = answer->body;
    };
    server_->Get(".*", relay).Post(".*", relay).Put(".*", relay).Patch(".*", relay).Delete(".*", relay);
    // Binding comes before the thread starts, so the port that the system picked is known to
    // `origin` and a failure can throw here.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // `stop` has an effect only on a running server, so without this wait an early destructor
    // could join a thread that never ends.
    while (!server_->is_running())
        std::this_thread::yield();
}

TlsRelay::~TlsRelay() {
    server_->stop();
    thread_.join();
}

QString TlsRelay::origin() const {
    return QString("https://127.0.0.1:%1").arg(port_);
}

} // namespace sv::test
