/*
 * Loads a source at a demanded size and keeps both decoded pictures and downloaded bytes in
 * caches. A load first settles where the bytes come from and what identifies them, then decodes in
 * the side lane under a key made of that identity and the demand. Callers can ask the cache first,
 * which answers without waiting.
 */
#include "ui/pictures/picture_loader.h"

#include "base/async/background.h"
#include "base/async/side_lane.h"
#include "base/files.h"
#include "base/http/http_client.h"
#include "cloud/content/stage_source_loader.h"
#include "platform/platform.h"

#include <QFileInfo>

namespace sv {
namespace {

using Kind = PictureSource::Kind;

constexpr qint64 largestFile = 256 * 1024 * 1024;
constexpr HttpLimits downloadLimits{.answer = 30s, .silence = 30s, .bytes = 32 * 1024 * 1024};

// The demand is part of the key, so one picture has an entry for each size and fit: a box of
// 305x305 with Cover and no width limit starts with "305x305 0 0 ".
QString cacheKey(const QString& identity, const PictureDemand& demand) {
    return QString::asprintf("%dx%d %d %d ", demand.box.width(), demand.box.height(), demand.fit,
                             demand.widthLimit) +
           identity;
}

/// Changes when the file is written anew.
QString fileIdentity(const QString& path) {
    const QFileInfo file(path);
    return QString::asprintf("%lld %lld ", file.size(), file.lastModified().toMSecsSinceEpoch()) + path;
}

} // namespace

bool PictureSource::operator==(const PictureSource& other) const {
    // Compares the buffers' addresses and not their contents, which is quick, but equal bytes in
    // two separate buffers count as different sources.
    return kind == other.kind && name == other.name && bytes.constData() == other.bytes.constData() &&
           pixels.cacheKey() == other.pixels.cacheKey();
}

std::shared_ptr<PictureLoader> PictureLoader::of(Services& services) {
    if (!services.find<PictureLoader>())
        services.make<PictureLoader>(services);
    return services.find<PictureLoader>();
}

PictureLoader::Picture PictureLoader::cached(const PictureSource& source, const PictureDemand& demand) {
    // For these two kinds the name alone is the identity. That of a file or a stage picture takes
    // a wait to learn, so those go through load.
    const bool constant = source.kind == Kind::Asset || source.kind == Kind::Address;
    const Picture* picture = constant ? pictures_.object(cacheKey(source.name, demand)) : nullptr;
    return picture ? *picture : nullptr;
}

Task<PictureLoader::Picture> PictureLoader::load(PictureSource source, PictureDemand demand,
                                                 std::stop_token stop) {
    // Keeps the loader alive while this coroutine is suspended, even if the caller lets go of it.
    const auto self = keepAlive();
    QString identity = source.name;
    QString file;
    if (source.kind == Kind::Asset) {
        file = services_.get<Platform>().folders.asset(source.name);
    } else if (source.kind == Kind::File) {
        file = source.name;
        // Reading the size and time touches the disk, so it is done in the background.
        identity = co_await inBackground([file] { return fileIdentity(file); });
    } else if (source.kind == Kind::Address) {
        source.bytes = co_await fetch(source.name);
    } else if (source.kind == Kind::Stage) {
        const auto stage = co_await services_.get<IdolStageSourceLoader>().load(source.name);
        source.bytes = stage->bytes;
        // With the hash as identity, equal bytes under two addresses share one decode, and new
        // bytes under an old address get a new key.
        identity = stage->sha256;
    }

    // Captures copies, so the work does not depend on this coroutine's frame.
    const auto work = [source, file, demand] {
        if (source.kind == Kind::Pixels)
            return scalePicture(source.pixels, demand);
        return decodePicture(file.isEmpty() ? source.bytes : readFile(file, largestFile), demand);
    };
    // A decode is shared by all who want the picture. When its starter withdraws, the next one starts anew.
    const QString key = identity.isEmpty() ? QString() : cacheKey(identity, demand);
    while (!stop.stop_requested()) {
        // Looked up on each round, as another caller may have stored the picture during the wait.
        // An empty key finds nothing, because decode stores nothing under it.
        if (const Picture* known = pictures_.object(key))
            co_return Picture(*known);
        const auto start = [&] { return decode(work, key, stop); };
        auto decoding = key.isEmpty() ? start() : decodes_.run(key, start);
        if (Picture picture = co_await decoding)
            co_return picture;
    }
    throw Cancelled();
}

// Gives null when it was stopped before its turn.
Task<PictureLoader::Picture> PictureLoader::decode(std::function<DecodedPicture()> work, QString key,
                                                   std::stop_token stop) {
    Picture picture;
    co_await inSideLane([&] {
        // The stop counts only when the turn comes; a decode that has begun runs to its end and is
        // cached.
        if (!stop.stop_requested())
            picture = std::make_shared<const DecodedPicture>(work());
    });
    if (picture && !key.isEmpty())
        pictures_.insert(key, new Picture(picture), picture->memory());
    // Returned from the local pointer and not from the cache, since QCache drops an entry at once
    // when its cost exceeds the limit.
    co_return picture;
}

Task<QByteArray> PictureLoader::fetch(QString address) {
    // Copied out of the cache, where a later insertion may delete the entry.
    if (const QByteArray* known = downloads_.object(address))
        co_return QByteArray(*known);
    co_return co_await flights_.run(address, [this, address] { return download(address); });
}

Task<QByteArray> PictureLoader::download(QString address) {
    // The lambda in fetch holds only a bare this, so the download keeps the loader alive itself.
    const auto self = keepAlive();
    const HttpResponse answer =
        co_await services_.get<HttpClient>().send({.url = QUrl(address), .limits = downloadLimits});
    // Thrown before the insertion, so an error page is never cached as a picture.
    if (answer.status != 200)
        throw HttpError(QString("HTTP %1").arg(answer.status));
    downloads_.insert(address, new QByteArray(answer.body), answer.body.size());
    co_return QByteArray(answer.body);
}

} // namespace sv
