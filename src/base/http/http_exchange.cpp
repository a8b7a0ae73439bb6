/*
 * Carries one request from start to outcome by reading the transfer's news in the event loop. Each
 * wake is posted there, and takeNews turns what has gathered into callbacks, new time limits and
 * finally the outcome. The stage limit covers connecting, then the answer, then the body; the
 * silence limit restarts with progress; the total limit runs throughout.
 */
#include "base/http/http_exchange.h"

#include "base/http/http_errors.h"

namespace sv {
namespace {

std::exception_ptr timeout() {
    return std::make_exception_ptr(TimeoutError());
}

} // namespace

HttpExchange::HttpExchange(std::shared_ptr<Clock> clock, std::shared_ptr<CurlWorker> worker,
                           HttpRequest request, Writer writer, bool afterHead)
    : clock_(std::move(clock)),
      worker_(std::move(worker)),
      request_(std::move(request)),
      writer_(std::move(writer)),
      afterHead_(afterHead) {}

Task<HttpHead> HttpExchange::start(const QString& caFile) {
    // Called on the worker thread, so it only posts. The weak pointer keeps a late wake from
    // prolonging the exchange's life.
    const auto wake = [weak = weak_from_this()] {
        post([weak] {
            if (const auto self = weak.lock())
                self->takeNews();
        });
    };
    transfer_ = std::make_shared<CurlTransfer>(request_, caFile, wake, afterHead_ ? Writer() : writer_);
    limit(stage_, request_.limits.connect,
          std::make_exception_ptr(NetworkError("The connection timed out.")));
    limit(total_, request_.limits.total, timeout());
    worker_->start(transfer_);
    return outcome_.task();
}

void HttpExchange::fail(std::exception_ptr failure) {
    // The order matters: once cancel returns the writer no longer runs, so whoever awaits the
    // outcome may destroy what it writes to.
    worker_->cancel(*transfer_);
    outcome_.fail(std::move(failure));
}

void HttpExchange::limit(Limit& which, HttpLimits::Time time, std::exception_ptr failure) {
    which.timer.stop();
    // The round tells an expired timer whether it was replaced: if round 4 expires and takeNews
    // finds progress, the limit moves to round 5 and expire lets the request go on.
    const int round = ++which.round;
    if (!time)
        return;
    which.timer =
        clock_->after(*time, std::bind_front(&HttpExchange::expire, this, std::ref(which), round, failure));
}

void HttpExchange::expire(const Limit& which, int round, std::exception_ptr failure) {
    // What arrived in time, but has not had its turn in the event loop yet, still counts.
    takeNews();
    if (which.round == round)
        fail(std::move(failure));
}

void HttpExchange::takeNews() {
    if (outcome_.isCompleted())
        return;
    CurlTransfer::News news = transfer_->takeNews();
    try {
        if (news.connected)
            limit(stage_, request_.limits.answer, timeout());
        if (news.head)
            acceptHead(std::move(*news.head));
        // The callback in acceptHead may itself have ended the request.
        if (news.received > received_ && !outcome_.isCompleted())
            acceptProgress(news.received);
        if (news.held && !outcome_.isCompleted())
            limit(silence_, *news.held ? HttpLimits::Time() : request_.limits.silence, timeout());
        if (news.failure)
            fail(news.failure);
        else if (news.ended)
            outcome_.complete(head_);
    } catch (...) {
        fail(std::current_exception());
    }
}

void HttpExchange::acceptHead(HttpHead head) {
    head_ = std::move(head);
    limit(stage_, request_.limits.body, timeout());
    limit(silence_, request_.limits.silence, timeout());
    if (request_.onHead)
        request_.onHead(head_);
    // A length that cannot be read counts as 0 and passes here; readBody still checks the bytes
    // that come.
    if (const std::optional<qint64> most = request_.limits.bytes;
        most && head_.header("content-length").toLongLong() > *most)
        throw TooLargeError();
    if (afterHead_) {
        transfer_->write(writer_);
        worker_->resume();
    }
}

void HttpExchange::acceptProgress(qint64 received) {
    limit(silence_, request_.limits.silence, timeout());
    received_ = received;
    if (request_.onProgress)
        request_.onProgress(received_);
}

} // namespace sv
