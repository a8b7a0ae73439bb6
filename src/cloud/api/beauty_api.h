#pragma once

#include "cloud/api/cloud_api.h"

namespace sv {

/// The client of the beauty paths and of uploads and downloads of media. Whoever makes one, with
/// `std::make_shared`, closes it.
///
/// Unlike `CloudApi::call` it maps no failure: those of `HttpClient` and of the token reach the caller as
/// they are. A refusal is a `BeautyApiException` or, where said, a plain `HttpError`.
class BeautyApi : public TaskOwner {
public:
    static constexpr qint64 largestPhoto = 12 * 1024 * 1024;

    /// On the service's base address, with the member's token. Throws as `CloudApi::uri` does.
    explicit BeautyApi(std::shared_ptr<CloudApi> cloud);
    /// Throws `ArgumentError` unless `base` is https and without user info.
    BeautyApi(std::shared_ptr<CloudApi> cloud, QUrl base, TokenProvider tokenProvider);

    /// GET, or POST with a body, of "/v1/beauty/" + `path`. Every status below 400 is a success.
    Task<Json> request(QString path, std::optional<Json> body = {});

    // Each upload gives the new asset's id. Reference and voice are refused with a plain `HttpError`.
    Task<QString> upload(QString file, QString mime);
    Task<QString> uploadReference(QByteArray bytes);
    Task<QString> uploadVoice(QString file, bool video);

    /// The destination exists only once it holds a whole picture or film (`isWholeMedia`, of `kind` when
    /// given). Refused with a plain `HttpError`; bytes that are not whole, twice, are an `UnreadableAnswer`.
    /// It is copied from the account's one file of the asset: the vault's for a result that it keeps, else
    /// that of the account's shared downloads, so that every view of one asset shares one download.
    Task<> download(QString assetId, QString destination, QString kind = {});
    /// The same, from the service alone: the vault's and the shared downloads' own.
    Task<> downloadAlone(QString assetId, QString destination, QString kind = {});
    /// The same, but a whole file already at the destination is kept; whatever else stands there is fetched
    /// again, once.
    Task<> ensure(QString assetId, QString destination, QString kind = {});
    /// `name` is such as "templates/blush/preview" or "images/background".
    Task<> downloadFilmMedia(QString name, QString destination);

    Task<Json> tasteResultManifest(QString requestId);
    /// Hands the member's own copy of a taste image back to the service.
    Task<Json> restoreTasteResult(QString requestId, QString file);

    /// Running and later operations end with `Cancelled`.
    void close() { closing_.request_stop(); }

private:
    /// The account's one file of the asset, when a hook of `GeneratedResultEvents` has one.
    Task<std::optional<QString>> sharedFile(QString assetId, QString kind);
    Task<HttpRequest> prepare(QString path, Duration answerLimit);
    /// Every answer that is read as JSON is capped; more is an `UnreadableAnswer`, and is not read on.
    Task<HttpResponse> sendForJson(HttpRequest request);
    Task<HttpResponse> get(QString path, Duration answerLimit);
    Task<HttpResponse> post(QString path, QByteArray contentType, QByteArray body, Duration answerLimit);
    /// Writes the answer to `destination` only once `verify` (when given) accepts the downloaded file.
    Task<> fetch(QString path, Duration answerLimit, QString destination, void (*refuse)(int status),
                 HttpClient::Verify verify = {});

    std::shared_ptr<CloudApi> cloud_;
    QUrl base_;
    TokenProvider tokenProvider_;
    std::stop_source closing_;
};

} // namespace sv
