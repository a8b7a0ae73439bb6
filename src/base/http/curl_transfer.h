#pragma once

#include "base/http/http_message.h"

#include <exception>
#include <memory>
#include <mutex>

struct curl_slist;

namespace sv {

/// One request as libcurl carries it out. The worker thread fills in news, the caller's thread takes them.
class CurlTransfer {
public:
    struct News {
        bool connected = false;
        std::optional<HttpHead> head;
        QByteArray data;
        /// The transfer pauses until these news are taken and the worker is woken.
        bool full = false;
        bool ended = false;
        std::exception_ptr failure;
    };

    /// `wake` is called on the worker thread when news arrive and none were waiting.
    CurlTransfer(const HttpRequest& request, const QString& caFile, std::function<void()> wake);
    ~CurlTransfer();

    News takeNews();
    /// After this `wake` is never called again.
    void abandon();

    // For the worker.
    void* handle() const { return handle_; }
    bool abandoned() const;
    void resumeIfTaken();
    void end(int curlCode);

private:
    void trust(const QString& caFile);
    void readHeaderLine(const QByteArray& line);
    size_t readBody(const char* data, size_t size);
    void report(const std::function<void(News&)>& change);

    void* handle_;
    curl_slist* headers_ = nullptr;
    QByteArray body_;
    HttpHead head_;
    bool headReported_ = false;
    bool paused_ = false;

    mutable std::mutex mutex_;
    std::function<void()> wake_;
    std::optional<News> news_;
};

} // namespace sv
