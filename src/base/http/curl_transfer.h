#pragma once

#include "base/http/http_message.h"

#include <chrono>
#include <exception>
#include <memory>
#include <mutex>

struct curl_slist;

namespace sv {

/// One request as libcurl carries it out. The worker thread writes the body and fills in news, the caller's
/// thread takes them.
class CurlTransfer {
public:
    /// Takes the body chunk by chunk, on the worker thread, so that a busy window neither holds it up nor
    /// lets it pile up in memory. What it throws ends the transfer. It returns false, having taken nothing,
    /// when it has no room: the transfer then pauses, and offers the same bytes again after
    /// `CurlWorker::resume`. So a slow disk holds up only its own transfer.
    using Writer = std::function<bool(const char* data, qsizetype size)>;

    struct News {
        bool connected = false;
        std::optional<HttpHead> head;
        /// The bytes of the body written so far.
        qint64 received = 0;
        /// Whether the writer has no room, when that changed. Meanwhile the server is not the one that
        /// stalls.
        std::optional<bool> held;
        bool ended = false;
        std::exception_ptr failure;
    };

    /// `wake` is called on the worker thread when news arrive and none were waiting. Without a `writer` the
    /// transfer pauses before the body until `write` gives one.
    CurlTransfer(const HttpRequest& request, const QString& caFile, std::function<void()> wake,
                 Writer writer = {});
    ~CurlTransfer();

    void write(Writer writer);
    News takeNews();
    /// After this neither `wake` nor the writer is called again, and neither runs any more.
    void abandon();

    // For the worker.
    void* handle() const { return handle_; }
    bool abandoned() const;
    void resumeIfWritable();
    /// Gives a wake that progress has owed for long enough, or how long until it is due.
    std::optional<std::chrono::milliseconds> wakeIfDue();
    void end(int curlCode);

private:
    /// A wake for each chunk would cost the sender as much as the writing.
    enum class Wake { Now, Soon };
    static constexpr std::chrono::milliseconds progressInterval{10};

    void trust(const QString& caFile);
    void readHeaderLine(const QByteArray& line);
    size_t readBody(const char* data, size_t size);
    void report(const std::function<void(News&)>& change, Wake when = Wake::Now);

    void* handle_;
    curl_slist* headers_ = nullptr;
    QByteArray body_;
    std::optional<qint64> mostBytes_;
    HttpHead head_;
    bool headReported_ = false;
    bool paused_ = false;
    bool held_ = false;
    qint64 received_ = 0;
    std::exception_ptr failure_;

    mutable std::mutex mutex_;
    std::function<void()> wake_;
    std::optional<News> news_;
    std::chrono::steady_clock::time_point lastWake_;
    bool wakeOwed_ = false;
    /// Held while the writer runs.
    std::mutex writing_;
    Writer writer_;
};

} // namespace sv
