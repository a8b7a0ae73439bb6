/*
 * Runs each request as an HttpExchange on the shared worker and ties it to the caller's stop token
 * and the client's own. send collects the body in memory; download streams it through a FileWriter
 * into a partial file, which takes the target's name only after flushing and verification. Guards
 * tidy up however the download's coroutine ends, even if it is destroyed while waiting.
 */
#include "base/http/http_client.h"

#include "base/async/background.h"
#include "base/files.h"
#include "base/http/file_writer.h"
#include "base/http/http_exchange.h"
#include "base/partial_files.h"

#include <QFile>
#include <QScopeGuard>

namespace sv {

HttpClient::HttpClient(std::shared_ptr<Clock> clock, QString caFile)
    : clock_(std::move(clock)), caFile_(std::move(caFile)), worker_(std::make_shared<CurlWorker>()) {}

HttpClient::~HttpClient() {
    close();
}

Task<HttpHead> HttpClient::stream(HttpRequest request, CurlTransfer::Writer writer, bool afterHead) {
    if (request.stop.stop_requested() || closing_.stop_requested())
        throw Cancelled();
    const auto exchange =
        std::make_shared<HttpExchange>(clock_, worker_, request, std::move(writer), afterHead);
    // Comes before the stop callbacks: if a stop was requested meanwhile, their constructors call
    // fail at once, and that needs the transfer which start creates.
    auto outcome = exchange->start(caFile_);
    const auto cancel = [&exchange] { exchange->fail(std::make_exception_ptr(Cancelled())); };
    const std::stop_callback byCaller(request.stop, cancel);
    const std::stop_callback byClosing(closing_.get_token(), cancel);
    co_return co_await outcome;
}

Task<HttpResponse> HttpClient::send(HttpRequest request) {
    QByteArray body;
    const auto append = [&body](const char* data, qsizetype size) {
        body.append(data, size);
        return true;
    };
    HttpHead head = co_await stream(std::move(request), append, false);
    co_return HttpResponse{std::move(head), std::move(body)};
}

Task<> HttpClient::download(HttpRequest request, QString target, Verify verify) {
    return downloads_.run(target, [=, this] {
        auto arrival = std::make_shared<Arrival>(target + ".part", target);
        (*arrivals_)[target] = arrival;
        return streamToFile(request, target, verify, arrival, arrivals_);
    });
}

std::shared_ptr<Arrival> HttpClient::arrival(const QString& target) const {
    const auto found = arrivals_->find(target);
    return found == arrivals_->end() ? nullptr : found->second;
}

Task<> HttpClient::streamToFile(HttpRequest request, QString target, Verify verify,
                                std::shared_ptr<Arrival> arrival, std::shared_ptr<Arrivals> arrivals) {
    const QString partial = arrival->partialPath();
    const PartialClaim claim(partial);
    QFile file(partial);
    // Stands if the coroutine is destroyed while it waits, since then no catch block runs.
    QString failure = Cancelled().message();
    auto discard = qScopeGuard([&] {
        file.close();
        removeFile(partial);
    });
    // Locals go in reverse order: the writer ends its thread first, then the arrival is ended with
    // failure, then the file is closed and removed.
    const auto land = qScopeGuard([&] {
        // A later download may have put its own arrival under the same target; that entry stays.
        if (const auto found = arrivals->find(target); found != arrivals->end() && found->second == arrival)
            arrivals->erase(found);
        arrival->end(failure);
    });

    request.onHead = [&file, accept = request.onHead](const HttpHead& head) {
        if (accept)
            accept(head);
        // Thrown before the file opens, so an error page is not written to disk.
        if (head.status != 200)
            throw HttpError(QString("HTTP %1").arg(head.status), head.status);
        openForWriting(file);
    };
    // The file opens with the head, so the body waits for it.
    FileWriter writer(
        file, [worker = worker_] { worker->resume(); },
        [arrival = arrival.get()](qint64 written) { arrival->grow(written); });
    const auto write = [&writer](const char* data, qsizetype size) { return writer.write(data, size); };
    try {
        co_await stream(std::move(request), write, true);
        // Kept off the event loop, because these steps wait for the disk. The rename comes last,
        // so the target appears only when complete and accepted by verify.
        co_await inBackground([&] {
            writer.finish();
            flushToDisk(file);
            const qint64 size = file.size();
            file.close();
            if (verify)
                verify(partial, size);
            moveIntoPlace(partial, target);
        });
    } catch (const std::exception& caught) {
        failure = messageOf(caught);
        throw;
    }
    failure.clear();
    discard.dismiss();
}

} // namespace sv
