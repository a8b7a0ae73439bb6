#include "sandbox/server/listener.h"

#include <QByteArray>
#include <httplib.h>

namespace sv::sandbox {
namespace {

constexpr auto loopback = "127.0.0.1";
// Every held answer occupies a thread.
constexpr std::size_t threadCount = 24;
constexpr std::size_t largestBody = 64 << 20;

Request requestOf(const httplib::Request& in) {
    Request request;
    request.method = in.method;
    request.path = in.target.substr(0, in.target.find('?'));
    for (const auto& [name, value] : in.headers)
        request.headers[QByteArray::fromStdString(name).toLower().toStdString()] = value;
    request.parameters.insert(in.params.begin(), in.params.end());
    request.body = in.body;
    return request;
}

// Connecting a socket to "no address" is Linux's way to send a reset and keep the descriptor.
void resetConnection(int socket) {
    const sockaddr nowhere{.sa_family = AF_UNSPEC, .sa_data = {}};
    if (::connect(socket, &nowhere, sizeof nowhere) != 0)
        ::shutdown(socket, SHUT_RDWR);
}

} // namespace

Listener::Listener(const Certificate& certificate, int preferredPort, Serve serve)
    : m_serve(std::move(serve)),
      m_server(std::make_unique<httplib::SSLServer>(certificate.certificateFile.c_str(),
                                                    certificate.keyFile.c_str())) {
    const httplib::Server::Handler handler = std::bind_front(&Listener::handle, this);
    m_server->Get(".*", handler).Post(".*", handler).Put(".*", handler).Patch(".*", handler);
    m_server->Delete(".*", handler);
    m_server->new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
    m_server->set_keep_alive_max_count(1).set_tcp_nodelay(true).set_payload_max_length(largestBody);
    // The library's default, SO_REUSEPORT, would let two sandboxes share a port.
    m_server->set_socket_options([](int socket) {
        const int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    const bool kept = preferredPort > 0 && m_server->bind_to_port(loopback, preferredPort);
    m_port = kept ? preferredPort : m_server->bind_to_any_port(loopback);
    if (m_port <= 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // `stop` is lost on a server that is not running yet.
    while (!m_server->is_running())
        std::this_thread::yield();
}

Listener::~Listener() {
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_released.notify_all();
    m_server->stop();
    m_thread.join();
}

int Listener::waiting() const {
    const std::lock_guard lock(m_mutex);
    return m_waiting;
}

void Listener::release() {
    const std::lock_guard lock(m_mutex);
    ++m_releases;
    m_waiting = 0;
    m_released.notify_all();
}

void Listener::waitForRelease(Millis longest) {
    std::unique_lock lock(m_mutex);
    const int before = m_releases;
    ++m_waiting;
    if (!m_released.wait_for(lock, longest, [&] { return m_closing || m_releases != before; }))
        --m_waiting;
}

void Listener::handle(const httplib::Request& in, httplib::Response& out) {
    auto [response, fault] = m_serve(requestOf(in));
    // Left unset, the status becomes 206 and the library cuts the range from the body.
    if (response.status != 200 || in.ranges.empty())
        out.status = response.status;
    out.headers.insert(response.headers.begin(), response.headers.end());

    switch (fault ? fault->kind : Fault::Kind::answer) {
    case Fault::Kind::answer:
        break;
    case Fault::Kind::reset:
        return resetConnection(SSL_get_fd(in.ssl));
    case Fault::Kind::dropAnswer:
        ::shutdown(SSL_get_fd(in.ssl), SHUT_RDWR);
        return;
    case Fault::Kind::delay:
        waitForRelease(fault->wait);
        break;
    case Fault::Kind::hold:
        waitForRelease();
        break;
    case Fault::Kind::stall:
    case Fault::Kind::cutBody:
        return sendInHalves(out, response, fault->kind == Fault::Kind::stall);
    case Fault::Kind::wrongBytes:
        for (std::size_t i = response.body.size() / 2; i < response.body.size(); ++i)
            response.body[i] = static_cast<char>(~response.body[i]);
        break;
    }
    out.set_content(response.body, response.contentType);
}

void Listener::sendInHalves(httplib::Response& out, const Response& response, bool stall) {
    const auto provide = [this, stall, body = response.body](size_t sent, size_t, httplib::DataSink& sink) {
        if (sent == 0)
            return sink.write(body.data(), (body.size() + 1) / 2);
        if (!stall)
            return false;
        waitForRelease();
        return sink.write(body.data() + sent, body.size() - sent);
    };
    out.set_content_provider(response.body.size(), response.contentType, provide);
}

} // namespace sv::sandbox
