#include "ui/pictures/picture_loader.h"

#include "base/async/background.h"
#include "base/files.h"
#include "base/http/http_client.h"
#include "cloud/content/stage_source_loader.h"
#include "platform/platform.h"

#include <QFileInfo>

namespace sv {
namespace {

using Kind = PictureSource::Kind;

/// A wall of tiles must leave workers for the store and for uploads.
constexpr int parallelDecodes = 3;
constexpr qint64 largestFile = 256 * 1024 * 1024;
constexpr HttpLimits downloadLimits{.answer = 30s, .silence = 30s, .bytes = 32 * 1024 * 1024};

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
    return kind == other.kind && name == other.name && bytes.constData() == other.bytes.constData() &&
           pixels.cacheKey() == other.pixels.cacheKey();
}

std::shared_ptr<PictureLoader> PictureLoader::of(Services& services) {
    if (!services.find<PictureLoader>())
        services.make<PictureLoader>(services);
    return services.find<PictureLoader>();
}

PictureLoader::Picture PictureLoader::cached(const PictureSource& source, const PictureDemand& demand) {
    const bool constant = source.kind == Kind::Asset || source.kind == Kind::Address;
    const Picture* picture = constant ? pictures_.object(cacheKey(source.name, demand)) : nullptr;
    return picture ? *picture : nullptr;
}

Task<PictureLoader::Picture> PictureLoader::load(PictureSource source, PictureDemand demand,
                                                 std::stop_token stop) {
    const auto self = keepAlive();
    QString identity = source.name;
    QString file;
    if (source.kind == Kind::Asset) {
        file = services_.get<Platform>().folders.asset(source.name);
    } else if (source.kind == Kind::File) {
        file = source.name;
        identity = co_await inBackground([file] { return fileIdentity(file); });
    } else if (source.kind == Kind::Address) {
        source.bytes = co_await fetch(source.name);
    } else if (source.kind == Kind::Stage) {
        const auto stage = co_await services_.get<IdolStageSourceLoader>().load(source.name);
        source.bytes = stage->bytes;
        identity = stage->sha256;
    }

    co_await takeTurn();
    const auto turn = qScopeGuard([this] { endTurn(); });
    if (stop.stop_requested())
        throw Cancelled();
    const QString key = cacheKey(identity, demand);
    if (const Picture* known = pictures_.object(key))
        co_return Picture(*known);

    Picture picture = co_await inBackground([&] {
        return std::make_shared<const DecodedPicture>(
            source.kind == Kind::Pixels
                ? scalePicture(source.pixels, demand)
                : decodePicture(file.isEmpty() ? source.bytes : readFile(file, largestFile), demand));
    });
    if (!identity.isEmpty())
        pictures_.insert(key, new Picture(picture), picture->memory());
    co_return picture;
}

Task<QByteArray> PictureLoader::fetch(QString address) {
    if (const QByteArray* known = downloads_.object(address))
        co_return QByteArray(*known);
    co_return co_await flights_.run(address, [this, address] { return download(address); });
}

Task<QByteArray> PictureLoader::download(QString address) {
    const auto self = keepAlive();
    const HttpResponse answer =
        co_await services_.get<HttpClient>().send({.url = QUrl(address), .limits = downloadLimits});
    if (answer.status != 200)
        throw HttpError(QString("HTTP %1").arg(answer.status));
    downloads_.insert(address, new QByteArray(answer.body), answer.body.size());
    co_return QByteArray(answer.body);
}

Task<> PictureLoader::takeTurn() {
    if (decoding_ < parallelDecodes)
        ++decoding_;
    else
        co_await waiting_.emplace_back().task();
}

void PictureLoader::endTurn() {
    if (waiting_.empty()) {
        --decoding_;
        return;
    }
    waiting_.front().complete();
    waiting_.pop_front();
}

} // namespace sv
