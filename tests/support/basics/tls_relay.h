#pragma once

#include <QString>

#include <filesystem>
#include <memory>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace sv::test {

/// Serves over TLS, on a loopback port of its own, whatever a plain http server on the loopback answers, so
/// that a client which sends no secret in the clear can talk to a local server that speaks only plain http.
/// It uses the certificate in `certificateFolder`, which the sandbox's clients already trust.
class TlsRelay {
public:
    TlsRelay(const std::filesystem::path& certificateFolder, const QString& plainOrigin);
    ~TlsRelay();

    /// "https://127.0.0.1:" and the port.
    QString origin() const;

private:
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = 0;
};

} // namespace sv::test
