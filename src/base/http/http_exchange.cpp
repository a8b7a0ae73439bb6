#include "base/http/http_exchange.h"

#include "base/http/http_errors.h"

namespace sv {
namespace {

std::exception_ptr timeout() {
    return std::make_exception_ptr(TimeoutError());
}

} // namespace

HttpExchange::HttpExchange(std::shared_ptr<Clock> clock, std::shared_ptr<CurlWorker> worker,
                           HttpRequest request, Sink sink)
    : clock_(std::move(clock)),
      worker_(std::move(worker)),
      request_(std::move(request)),
      sink_(std::move(sink)) {}

Task<HttpHead> HttpExchange::start(const QString& caFile) {
    transfer_ = std::make_shared<CurlTransfer>(request_, caFile, [weak = weak_from_this()] {
        post([weak] {
            if (const auto self = weak.lock())
                self->takeNews();
        });
    });
    limit(stage_, request_.limits.connect,
          std::make_exception_ptr(NetworkError("The connection timed out.")));
    limit(total_, request_.limits.total, timeout());
    worker_->start(transfer_);
    return outcome_.task();
}

void HttpExchange::fail(std::exception_ptr failure) {
    worker_->cancel(*transfer_);
    outcome_.fail(std::move(failure));
}

void HttpExchange::limit(Limit& which, HttpLimits::Time time, std::exception_ptr failure) {
    which.timer.stop();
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
    if (news.full)
        worker_->resume();
    try {
        if (news.connected)
            limit(stage_, request_.limits.answer, timeout());
        if (news.head)
            acceptHead(std::move(*news.head));
        if (!news.data.isEmpty() && !outcome_.isCompleted())
            acceptChunk(news.data);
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
    checkSize(head_.header("content-length").toLongLong());
}

void HttpExchange::acceptChunk(const QByteArray& chunk) {
    limit(silence_, request_.limits.silence, timeout());
    received_ += chunk.size();
    checkSize(received_);
    sink_(chunk);
    if (request_.onProgress)
        request_.onProgress(received_);
}

void HttpExchange::checkSize(qint64 size) const {
    if (request_.limits.bytes && size > *request_.limits.bytes)
        throw TooLargeError();
}

} // namespace sv
