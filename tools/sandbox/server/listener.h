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

    int port() const { return port_; }
    /// How many answers are being held back or stalled.
    int waiting() const;
    void release();

private:
    void handle(const httplib::Request& in, httplib::Response& out);
    void sendInChunks(httplib::Response& out, const Response& response);
    void sendInHalves(httplib::Response& out, const Response& response, bool stall);
    void sendSlowly(httplib::Response& out, const Response& response, std::size_t bytesPerSecond);
    void waitForRelease(Millis longest = std::chrono::hours(24));

    Serve serve_;
    std::unique_ptr<httplib::SSLServer> server_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    int releases_ = 0;
    int waiting_ = 0;
    bool closing_ = false;
    std::thread thread_;
};

} // namespace sv::sandbox
