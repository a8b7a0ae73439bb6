#pragma once

#include "base/async/single_flight.h"
#include "base/http/arrival.h"
#include "base/http/curl_transfer.h"
#include "base/http/http_errors.h"
#include "base/http/http_message.h"
#include "base/time/clock.h"

namespace sv {

class CurlWorker;

/// The one way onto the network. Every request has a connection of its own, is sent at most once, follows no
/// redirect and verifies the server's certificate.
///
/// A request fails with `NetworkError`, `TimeoutError`, `TransportError`, `TooLargeError`, `Cancelled`, or
/// what one of its callbacks threw. Destroying the client cancels those under way.
class HttpClient {
public:
    /// Gets the complete temporary file, on a worker thread, and throws to refuse it.
    using Verify = std::function<void(const QString& temporaryPath, qint64 size)>;

    /// `caFile` holds certificates to trust besides the system's.
    explicit HttpClient(std::shared_ptr<Clock> clock, QString caFile = {});
    ~HttpClient();

    /// The whole answer, whatever its status.
    Task<HttpResponse> send(HttpRequest request);

    /// Streams the answer into `target` + ".part", flushes it and renames it; a failure leaves no file of its
    /// own. A status other than 200 is an `HttpError` ("HTTP 404"), unless `onHead` has thrown first. A call
    /// for a target that is being downloaded shares the outcome of the running one.
    Task<> download(HttpRequest request, QString target, Verify verify = {});
    /// What the ".part" file of the download into `target` holds so far; null when none is under way. It
    /// stays usable after the download has ended.
    std::shared_ptr<Arrival> arrival(const QString& target) const;

    /// Cancels every request, also later ones. For the end of the application.
    void close() { closing_.request_stop(); }

private:
    // These coroutines use the client only before they first wait, so it may go away under them.
    Task<HttpHead> stream(HttpRequest request, CurlTransfer::Writer writer, bool afterHead);
    using Arrivals = std::map<QString, std::shared_ptr<Arrival>>;
    Task<> streamToFile(HttpRequest request, QString target, Verify verify, std::shared_ptr<Arrival> arrival,
                        std::shared_ptr<Arrivals> arrivals);

    std::shared_ptr<Clock> clock_;
    QString caFile_;
    std::shared_ptr<CurlWorker> worker_;
    std::stop_source closing_;
    SingleFlight<> downloads_;
    std::shared_ptr<Arrivals> arrivals_ = std::make_shared<Arrivals>();
};

} // namespace sv
