#pragma once

#include "sandbox/server/certificate.h"
#include "sandbox/server/faults.h"

#include <condition_variable>
#include <thread>

namespace httplib {
class SSLServer;
struct Request;
struct Response;
} // namespace httplib

namespace sv::sandbox {

/// An answer, and what is to go wrong on its way out.
struct Delivery {
    Response response;
    std::optional<Fault> fault;
};

/// The HTTPS server on 127.0.0.1: everything about sockets, and nothing about the service.
class Listener {
public:
    using Serve = std::function<Delivery(Request)>;

    /// Listens on `preferredPort` when that is free, else on any free port.
    Listener(const Certificate& certificate, int preferredPort, Serve serve);
    ~Listener();

    int port() const { return m_port; }
    /// How many answers are being held back or stalled.
    int waiting() const;
    void release();

private:
    void handle(const httplib::Request& in, httplib::Response& out);
    void sendInHalves(httplib::Response& out, const Response& response, bool stall);
    void waitForRelease(Millis longest = std::chrono::hours(24));

    Serve m_serve;
    std::unique_ptr<httplib::SSLServer> m_server;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    int m_releases = 0;
    int m_waiting = 0;
    bool m_closing = false;
    std::thread m_thread;
};

} // namespace sv::sandbox
