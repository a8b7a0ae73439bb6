#pragma once

#include "base/async/task_owner.h"
#include "base/http/http_client.h"
#include "cloud/api/cloud_failure.h"
#include "cloud/api/result_events.h"

namespace sv {

using TokenProvider = std::function<Task<QString>()>;

/// The JSON client of the cloud service; one for the process. An id that goes into a path goes through
/// `pathSegment`.
class CloudApi : public TaskOwner {
public:
    CloudApi(QString baseUrl, std::shared_ptr<HttpClient> http, std::shared_ptr<Clock> clock);

    /// Gives the signed-in member's ID token. Installed by the sign-in service.
    TokenProvider tokenProvider;

    /// Whether the base address is a plain https origin.
    bool configured() const;
    /// The service's address for `path`. Throws `FormatError` unless `configured`.
    QUrl uri(const QString& path) const;
    /// Waits at most 20 seconds for `tokenProvider`, whose failures pass through.
    Task<QString> authorizationToken();
    /// To be stored before the request that carries it is sent.
    static QString requestId();

    /// The JSON object of a 2xx answer, once the vault has recorded the finished media that it reports.
    /// Fails only with `CloudFailure`, or as `uri` does.
    Task<Json> call(QString method, QString path, std::optional<Json> body = {});

    /// Fetches a job's film into `file`, which is gone after any failure. Failures of the connection and of
    /// the token reach the caller as they are.
    Task<> download(QString jobId, QString file);

    const std::shared_ptr<HttpClient>& http() const { return http_; }
    GeneratedResultEvents& resultEvents() { return resultEvents_; }

private:
    Task<QString> tokenFor(QString method, QString path);
    Task<Json> exchange(QString method, QString path, std::optional<Json> body);

    QString baseUrl_;
    std::shared_ptr<HttpClient> http_;
    std::shared_ptr<Clock> clock_;
    GeneratedResultEvents resultEvents_;
};

} // namespace sv
