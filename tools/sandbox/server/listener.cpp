/*
 * Runs the HTTPS server and spoils answers on their way out. A pool thread enters `handle`, which
 * converts the request, gets the answer and an optional fault from `serve_`, and then either sets
 * a plain body, breaks the connection or installs a provider that the library calls for the body.
 * Held answers block their pool thread in `waitForRelease` until `release`, a timeout or the
 * destructor wakes them. `mutex_` guards the counters and the closing flag that they share.
 */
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
    // The library's target includes the query; without a "?" the whole target is the path.
    request.path = in.target.substr(0, in.target.find('?'));
    // Header names are case-insensitive in HTTP, but `Request::header` looks them up exactly,
    // hence one spelling.
    for (const auto& [name, value] : in.headers)
        request.headers[QByteArray::fromStdString(name).toLower().toStdString()] = value;
    // `insert` keeps the entry that is already there, so of "a=1&a=2" only "1" remains.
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
    : serve_(std::move(serve)),
      server_(std::make_unique<httplib::SSLServer>(certificate.certificateFile.c_str(),
                                                   certificate.keyFile.c_str())) {
    const httplib::Server::Handler handler = std::bind_front(&Listener::handle, this);
    server_->Get(".*", handler).Post(".*", handler).Put(".*", handler).Patch(".*", handler);
    server_->Delete(".*", handler);
    server_->new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
    // One request for each connection means that a fault which breaks the connection cannot hit a
    // second request on it.
    server_->set_keep_alive_max_count(1).set_tcp_nodelay(true).set_payload_max_length(largestBody);
    // The library's default, SO_REUSEPORT, would let two sandboxes share a port.
    server_->set_socket_options([](int socket) {
        // SO_REUSEADDR lets a restarted server take its old port again while earlier connections
        // are still in TIME_WAIT.
        const int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    const bool kept = preferredPort > 0 && server_->bind_to_port(loopback, preferredPort);
    port_ = kept ? preferredPort : server_->bind_to_any_port(loopback);
    if (port_ <= 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // `stop` is lost on a server that is not running yet.
    while (!server_->is_running())
        std::this_thread::yield();
}

Listener::~Listener() {
    {
        // The flag is set under the lock so that no waiter can miss it between its check and its
        // sleep. Waiters must be woken before the join: the server's thread ends only after its
        // pool has finished, and a held answer would keep that pool busy.
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    released_.notify_all();
    server_->stop();
    thread_.join();
}

int Listener::waiting() const {
    const std::lock_guard lock(mutex_);
    return waiting_;
}

void Listener::release() {
    const std::lock_guard lock(mutex_);
    // A count rather than a flag, so that a release frees only those already waiting. With two
    // held, it goes from 0 to 1 and both leave; a later one notes 1 and waits for 2.
    ++releases_;
    // Reset here and not by the woken threads, so `waiting` gives 0 as soon as this returns.
    waiting_ = 0;
    released_.notify_all();
}

void Listener::waitForRelease(Millis longest) {
    std::unique_lock lock(mutex_);
    const int before = releases_;
    ++waiting_;
    // Only a timeout takes its own entry off; after a release the count has already been cleared.
    if (!released_.wait_for(lock, longest, [&] { return closing_ || releases_ != before; }))
        --waiting_;
}

void Listener::handle(const httplib::Request& in, httplib::Response& out) {
    // The fault's own `response` is not read below: whatever `serve_` put into the delivery is
    // what goes out.
    auto [response, fault] = serve_(requestOf(in));
    // Left unset, the status becomes 206 and the library cuts the range from the body.
    if (response.status != 200 || in.ranges.empty())
        out.status = response.status;
    out.headers.insert(response.headers.begin(), response.headers.end());

    switch (fault ? fault->kind : Fault::Kind::Answer) {
    case Fault::Kind::Answer:
        break;
    // This and `DropAnswer` act on the socket beneath TLS, and return without setting a body.
    case Fault::Kind::Reset:
        return resetConnection(SSL_get_fd(in.ssl));
    case Fault::Kind::DropAnswer:
        ::shutdown(SSL_get_fd(in.ssl), SHUT_RDWR);
        return;
    // A delay counts as waiting too, and `release` ends it early.
    case Fault::Kind::Delay:
        waitForRelease(fault->wait);
        break;
    case Fault::Kind::Hold:
        waitForRelease();
        break;
    case Fault::Kind::Stall:
    case Fault::Kind::CutBody:
        return sendInHalves(out, response, fault->kind == Fault::Kind::Stall);
    case Fault::Kind::Unsized:
        return sendInChunks(out, response);
    case Fault::Kind::Throttle:
        return sendSlowly(out, response, fault->bytesPerSecond);
    case Fault::Kind::WrongBytes:
        // Inverting all bits makes each byte differ for certain. Of 5 bytes, those at 2, 3 and 4
        // change.
        for (std::size_t i = response.body.size() / 2; i < response.body.size(); ++i)
            response.body[i] = static_cast<char>(~response.body[i]);
        break;
    case Fault::Kind::Truncated:
        // The length sent is that of the shortened body, so 5 bytes arrive as a complete answer of
        // 3.
        response.body.resize((response.body.size() + 1) / 2);
        break;
    }
    out.set_content(response.body, response.contentType);
}

void Listener::sendInHalves(httplib::Response& out, const Response& response, bool stall) {
    // The body is copied into the provider, which runs after `handle` has returned and its
    // response is gone.
    const auto provide = [this, stall, body = response.body](size_t sent, size_t, httplib::DataSink& sink) {
        if (sent == 0)
            return sink.write(body.data(), (body.size() + 1) / 2);
        // The full length has been announced, so giving up here leaves the client short: 3 of 5
        // bytes, for example.
        if (!stall)
            return false;
        waitForRelease();
        return sink.write(body.data() + sent, body.size() - sent);
    };
    out.set_content_provider(response.body.size(), response.contentType, provide);
}

void Listener::sendSlowly(httplib::Response& out, const Response& response, std::size_t bytesPerSecond) {
    static constexpr std::size_t piece = 64 << 10;
    const auto begun = std::chrono::steady_clock::now();
    const auto provide = [this, begun, bytesPerSecond, body = response.body](size_t sent, size_t,
                                                                             httplib::DataSink& sink) {
        // Each piece leaves when the rate allows it, so that the pace holds however long a write takes.
        const auto due = begun + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double>(double(sent) / double(bytesPerSecond)));
        std::unique_lock lock(mutex_);
        // Only closing ends this wait early; `release` does not.
        if (released_.wait_until(lock, due, [&] { return closing_; }))
            return false;
        // Writing under the lock would let a slow client block `release` and `waiting`.
        lock.unlock();
        return sink.write(body.data() + sent, std::min(piece, body.size() - sent));
    };
    out.set_content_provider(response.body.size(), response.contentType, provide);
}

void Listener::sendInChunks(httplib::Response& out, const Response& response) {
    static constexpr std::size_t chunk = 64 << 10;
    const std::size_t half = (response.body.size() + 1) / 2;
    const auto provide = [this, half, sent = std::size_t(0),
                          body = response.body](size_t, httplib::DataSink& sink) mutable {
        if (sent == half)
            waitForRelease();
        if (sent == body.size()) {
            sink.done();
            return true;
        }
        // No chunk crosses the middle, so `sent` meets `half` exactly and the pause above happens.
        // A body of 150000 bytes goes out as 65536 and 9464, waits, then 65536 and 9464 again.
        const std::size_t size = std::min(chunk, (sent < half ? half : body.size()) - sent);
        sent += size;
        return sink.write(body.data() + sent - size, size);
    };
    out.set_chunked_content_provider(response.contentType, provide);
}

} // namespace sv::sandbox
