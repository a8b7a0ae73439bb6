#pragma once

#include "base/http/curl_worker.h"
#include "base/time/clock.h"

namespace sv {

/// The UI thread's side of one request: keeps its limits and hands on what the worker reports.
class HttpExchange : public std::enable_shared_from_this<HttpExchange> {
public:
    using Writer = CurlTransfer::Writer;

    /// With `afterHead` the writer sees the body only once the head has been accepted.
    HttpExchange(std::shared_ptr<Clock> clock, std::shared_ptr<CurlWorker> worker, HttpRequest request,
                 Writer writer, bool afterHead);

    /// Ends with the head once the whole body has been written.
    Task<HttpHead> start(const QString& caFile);
    void fail(std::exception_ptr failure);

private:
    struct Limit {
        Timer timer;
        /// Counts how often the limit was set anew.
        int round = 0;
    };

    void takeNews();
    void acceptHead(HttpHead head);
    void acceptProgress(qint64 received);
    void limit(Limit& which, HttpLimits::Time time, std::exception_ptr failure);
    void expire(const Limit& which, int round, std::exception_ptr failure);

    std::shared_ptr<Clock> clock_;
    std::shared_ptr<CurlWorker> worker_;
    HttpRequest request_;
    Writer writer_;
    bool afterHead_;
    std::shared_ptr<CurlTransfer> transfer_;
    Completer<HttpHead> outcome_;
    HttpHead head_;
    qint64 received_ = 0;
    /// Connecting, then waiting for the answer, then reading the body.
    Limit stage_;
    Limit silence_;
    Limit total_;
};

} // namespace sv
