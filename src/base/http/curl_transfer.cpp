/*
 * Turns a request into a configured libcurl easy handle, and libcurl's callbacks into news for
 * another thread. The constructor first refuses what must not be sent, then sets the options.
 * While the handle is driven, the callbacks collect the head, pass body chunks to the writer and
 * send changes through report, which merges them into one waiting record and decides when to wake
 * the reader. mutex_ guards that record and the wake, writing_ the writer, so taking news does not
 * wait for a slow writer.
 */
#include "base/http/curl_transfer.h"

#include "base/files.h"
#include "base/http/http_errors.h"

#include <QFile>
#include <algorithm>
#include <curl/curl.h>

namespace sv {
namespace {

bool isLoopback(const QUrl& url) {
    return url.host() == u"127.0.0.1" || url.host() == u"localhost" || url.host() == u"::1";
}

// What may carry a password, a token or a member's data. Plain http, which any local user can listen to on
// the loopback, takes none of it, whatever address a setting gave.
bool carriesSecrets(const HttpRequest& request) {
    if (!request.body.isEmpty() || !(request.method == "GET" || request.method == "HEAD"))
        return true;
    return std::ranges::any_of(request.headers, [](const auto& header) {
        const QByteArray name = header.first.toLower();
        return name == "authorization" || name == "proxy-authorization" || name == "cookie";
    });
}

void checkSendable(const HttpRequest& request) {
    const QUrl& url = request.url;
    if (!url.isValid() || !(url.scheme() == u"https" || (url.scheme() == u"http" && isLoopback(url))))
        throw TransportError(QStringLiteral("HTTPS address required"));
    if (url.scheme() != u"https" && carriesSecrets(request))
        throw TransportError(QStringLiteral("HTTPS required for a request with a body or credentials"));
    // libcurl would fold dot segments by itself and request /b for /a/../b, so such a path is
    // refused. Only whole segments count: /a..b passes.
    const QStringList segments = url.path(QUrl::FullyEncoded).split(u'/');
    if (segments.contains(u".") || segments.contains(u".."))
        throw TransportError(QStringLiteral("Invalid request path"));
    for (const auto& [name, value] : request.headers) {
        if (const QByteArray line = name + value; line.contains('\r') || line.contains('\n'))
            throw TransportError(QStringLiteral("Invalid request header"));
    }
}

std::exception_ptr failureOf(CURLcode code) {
    const QString message = QString::fromLatin1(curl_easy_strerror(code));
    switch (code) {
    case CURLE_OK:
        return nullptr;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return std::make_exception_ptr(NetworkError(message));
    default:
        return std::make_exception_ptr(TransportError(message));
    }
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return !path.isEmpty() && opensForReading(file) ? file.readAll() : QByteArray();
}

} // namespace

// The check runs inside the first initializer, so a refused request throws before a handle exists.
// The destructor would not run then, and nothing would free the handle.
CurlTransfer::CurlTransfer(const HttpRequest& request, const QString& caFile, std::function<void()> wake,
                           Writer writer)
    : handle_((checkSendable(request), curl_easy_init())),
      body_(request.body),
      mostBytes_(request.limits.bytes),
      wake_(std::move(wake)),
      writer_(std::move(writer)) {
    // The option decides how libcurl reads the variadic argument, so numbers must arrive as
    // exactly long or curl_off_t. Strings other than the post fields are copied during the call,
    // which lets temporaries be passed.
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle_, option, value); };
    set(CURLOPT_URL, request.url.toEncoded().constData());
    set(CURLOPT_CUSTOMREQUEST, request.method.constData());
    set(CURLOPT_NOBODY, long{request.method == "HEAD"});
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TCP_KEEPALIVE, 1L);
    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    // libcurl sends a request again only when a reused connection dies or an HTTP/2 stream is refused.
    // Members pay for each request, so neither may occur.
    set(CURLOPT_FRESH_CONNECT, 1L);
    set(CURLOPT_FORBID_REUSE, 1L);
    set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    if (isLoopback(request.url))
        set(CURLOPT_NOPROXY, "*");
    trust(caFile);

    // libcurl keeps only the pointer to these bytes, so they come from body_, which lives as long
    // as the handle.
    if (!body_.isEmpty() || request.method == "POST" || request.method == "PUT") {
        set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{body_.size()});
        set(CURLOPT_POSTFIELDS, body_.constData());
    }
    for (const auto& [name, value] : request.headers)
        headers_ = curl_slist_append(headers_, QByteArray(name + ": " + value).constData());
    // Without a value these only switch off what libcurl would add by itself.
    for (const char* unwanted : {"Expect:", "Content-Type:"})
        headers_ = curl_slist_append(headers_, unwanted);
    set(CURLOPT_HTTPHEADER, headers_);

    set(CURLOPT_PREREQDATA, this);
    set(
        CURLOPT_PREREQFUNCTION, +[](void* self, char*, char*, int, int) {
            static_cast<CurlTransfer*>(self)->report([](News& news) { news.connected = true; });
            return CURL_PREREQFUNC_OK;
        });
    set(CURLOPT_HEADERDATA, this);
    set(
        CURLOPT_HEADERFUNCTION, +[](char* line, size_t, size_t size, void* self) {
            static_cast<CurlTransfer*>(self)->readHeaderLine(QByteArray(line, qsizetype(size)).trimmed());
            return size;
        });
    set(CURLOPT_WRITEDATA, this);
    set(
        CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, void* self) {
            return static_cast<CurlTransfer*>(self)->readBody(data, size);
        });
}

CurlTransfer::~CurlTransfer() {
    // The handle refers to the header list without a copy, so it goes first.
    curl_easy_cleanup(handle_);
    curl_slist_free_all(headers_);
}

void CurlTransfer::trust(const QString& caFile) {
    const curl_version_info_data* system = curl_version_info(CURLVERSION_NOW);
    // A folder of authorities is consulted on demand, whereas the bundle would be parsed for each connection.
    if (system->capath)
        curl_easy_setopt(handle_, CURLOPT_CAINFO, nullptr);
    QByteArray authorities = contentOf(caFile);
    if (authorities.isEmpty())
        return;
    // The blob takes the place of the bundle file, so the system's bundle has to be joined to it.
    // The line break keeps the last line of one from running into the first of the other.
    if (!system->capath)
        authorities += '\n' + contentOf(QFile::decodeName(system->cainfo));
    curl_blob blob{authorities.data(), size_t(authorities.size()), CURL_BLOB_COPY};
    curl_easy_setopt(handle_, CURLOPT_CAINFO_BLOB, &blob);
}

void CurlTransfer::readHeaderLine(const QByteArray& line) {
    if (headReported_)
        return;
    // A new status line starts the head afresh. After HTTP/1.1 100 Continue the blank line reports
    // nothing, as 100 is below 200; the HTTP/1.1 200 OK that follows replaces it and is reported.
    if (line.startsWith("HTTP/")) {
        head_ = {line.split(' ').value(1).toInt(), {}};
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        head_.headers.append({line.left(colon).toLower(), line.mid(colon + 1).trimmed()});
    } else if (line.isEmpty() && head_.status >= 200) {
        headReported_ = true;
        report([this](News& news) { news.head = head_; });
    }
}

// A pause keeps the chunk in libcurl, which offers it again, perhaps in other pieces, once resumed. So a
// chunk counts only once the writer has taken it.
size_t CurlTransfer::readBody(const char* data, size_t size) {
    {
        const std::lock_guard lock(writing_);
        if (!writer_) {
            paused_ = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        try {
            // Checked before the writer sees the chunk: with a limit of 100 and 90 received, 10
            // more pass and 11 throw.
            if (mostBytes_ && received_ + qint64(size) > *mostBytes_)
                throw TooLargeError();
            paused_ = !writer_(data, qsizetype(size));
        } catch (...) {
            // An exception must not pass through libcurl's C code. Returning 0 for a chunk makes
            // libcurl end the transfer, and end then prefers the exception kept here.
            failure_ = std::current_exception();
            return 0;
        }
    }
    if (paused_) {
        if (!std::exchange(held_, true))
            report([](News& news) { news.held = true; });
        return CURL_WRITEFUNC_PAUSE;
    }
    received_ += qint64(size);
    const bool released = std::exchange(held_, false);
    report(
        [&](News& news) {
            news.received = received_;
            if (released)
                news.held = false;
        },
        released ? Wake::Now : Wake::Soon);
    return size;
}

void CurlTransfer::write(Writer writer) {
    const std::lock_guard lock(writing_);
    writer_ = std::move(writer);
}

void CurlTransfer::resumeIfWritable() {
    // The lock lasts only for this if statement. curl_easy_pause may call readBody before it
    // returns, which locks writing_ again and may set paused_ again, so the lock is released and
    // the flag cleared beforehand.
    if (const std::lock_guard lock(writing_); !paused_ || !writer_)
        return;
    paused_ = false;
    curl_easy_pause(handle_, CURLPAUSE_CONT);
}

void CurlTransfer::end(int curlCode) {
    write({});
    std::exception_ptr failure = failure_ ? failure_ : failureOf(static_cast<CURLcode>(curlCode));
    if (!failure && !headReported_)
        failure = failureOf(CURLE_GOT_NOTHING);
    report([&](News& news) {
        news.ended = true;
        news.failure = std::move(failure);
    });
}

void CurlTransfer::report(const std::function<void(News&)>& change, Wake when) {
    const std::lock_guard lock(mutex_);
    const bool first = !news_;
    if (first)
        news_ = News{};
    change(*news_);
    if (!wake_ || !(first || wakeOwed_))
        return;
    const auto now = std::chrono::steady_clock::now();
    // With a wake at 0 ms, progress at 4 ms only owes one, progress at 7 ms adds to the same news,
    // and progress at 12 ms gives it, unless wakeIfDue has done so by then. A head at 7 ms would
    // wake at once.
    wakeOwed_ = when == Wake::Soon && now < lastWake_ + progressInterval;
    if (!wakeOwed_) {
        lastWake_ = now;
        wake_();
    }
}

std::optional<std::chrono::milliseconds> CurlTransfer::wakeIfDue() {
    const std::lock_guard lock(mutex_);
    if (!wakeOwed_ || !wake_)
        return std::nullopt;
    const auto now = std::chrono::steady_clock::now();
    // Rounded up, since a rest of 0.4 ms cut to 0 would keep the worker polling without sleep.
    if (now < lastWake_ + progressInterval)
        return std::chrono::ceil<std::chrono::milliseconds>(lastWake_ + progressInterval - now);
    wakeOwed_ = false;
    lastWake_ = now;
    wake_();
    return std::nullopt;
}

CurlTransfer::News CurlTransfer::takeNews() {
    const std::lock_guard lock(mutex_);
    return std::exchange(news_, std::nullopt).value_or(News{});
}

void CurlTransfer::abandon() {
    {
        // Taking each lock in turn waits for a wake or a writer that is still running. The null
        // wake_ also marks the transfer as abandoned, so one built without a wake would be dropped
        // by the worker.
        const std::lock_guard lock(mutex_);
        wake_ = nullptr;
    }
    write({});
}

bool CurlTransfer::abandoned() const {
    const std::lock_guard lock(mutex_);
    return !wake_;
}

} // namespace sv
