#include "creation/taste/owned_taste_result.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/media/whole_media.h"
#include "base/partial_files.h"
#include "cloud/api/ids.h"
#include "core/store/corvel_store.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace sv {
namespace {

constexpr qint64 smallestFile = 4;
constexpr qint64 largestFile = 12 * 1024 * 1024;
constexpr int shortestSide = 256;
constexpr qint64 mostPixels = 40'000'000;

enum class Holds { Nothing, File, Other };

Holds whatIsAt(const QString& path) {
    const QFileInfo info(path);
    return !info.exists() ? Holds::Nothing : info.isFile() ? Holds::File : Holds::Other;
}

/// The first frame's size, read from its header and proven by decoding the frame at a fraction of it. The
/// decoder and its frame go with the call.
QSize decodedSize(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && size.width() >= 8 && size.height() >= 8)
        reader.setScaledSize(size / 8);
    if (reader.read().isNull())
        throw FileError("The result could not be decoded");
    return size;
}

} // namespace

bool isOwnedTasteAnswer(const Json& job) {
    static const QStringList models{"gpt-image-2", "gpt-image-2.6-sunburst", "gpt-image-2.6-flare"};
    const auto assetId = optionalText(valueAt(job, "resultAssetId"));
    return textAt(job, "state") == "succeeded" && models.contains(textAt(job, "model")) &&
           valueAt(job, "quantity") == 1 && assetId && isServiceId(*assetId);
}

namespace {

void requireAccount(const CurrentMember& currentUid, const QString& uid) {
    if (uid.isEmpty() || currentUid() != uid)
        throw StateError("Account changed");
}

/// The digest of `file` once it has passed every check of a taste result; throws at the first it fails.
Task<QString> verifiedDigest(QString file, Json job, CurrentMember currentUid, QString uid) {
    const qint64 size = co_await inBackground([file] { return QFileInfo(file).size(); });
    requireAccount(currentUid, uid);
    if (size < smallestFile || size > largestFile)
        throw FileError("Invalid result size");

    const QByteArray bytes = co_await inBackground([file] { return readFile(file, largestFile); });
    requireAccount(currentUid, uid);
    if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xD8)
        throw FileError("Invalid result format");

    const QString digest = co_await inBackground([bytes] { return sha256Hex(bytes); });
    if (const auto expected = optionalText(valueAt(job, "resultDigest")); expected && *expected != digest)
        throw FileError("Result digest mismatch");
    const QSize dimensions = co_await inBackground([bytes] { return decodedSize(bytes); });
    if (dimensions.width() < shortestSide || dimensions.height() < shortestSide ||
        qint64{dimensions.width()} * dimensions.height() > mostPixels)
        throw FileError("Invalid result dimensions");
    requireAccount(currentUid, uid);
    co_return digest;
}

} // namespace

Task<OwnedTasteResult> loadOwnedTasteResult(CurrentMember currentUid, AssetDownload download, QString uid,
                                            std::shared_ptr<CorvelStore> store, Json job) {
    requireAccount(currentUid, uid);
    if (!isOwnedTasteAnswer(job))
        throw StateError("A verified existing result is required");
    const QString assetId = textAt(job, "resultAssetId");
    const QString file = store->pathFor("taste-result-" + assetId + ".jpg");

    // A kept file that is not a whole picture, such as a cut download, goes and is fetched again.
    const Holds held = co_await inBackground([file] {
        const Holds found = whatIsAt(file);
        return found == Holds::File && !keepIfWhole(file, "image") ? Holds::Nothing : found;
    });
    requireAccount(currentUid, uid);
    if (held == Holds::Other)
        throw FileError("Invalid cache");
    if (held == Holds::File)
        co_return OwnedTasteResult{file, co_await verifiedDigest(file, job, currentUid, uid)};

    // A download takes the result's name only once it has proven to be the result, so bytes that are not
    // (an error page, say) are fetched again at the next call instead of standing in for the image for good.
    const QString incoming = file + ".partial";
    const PartialClaim claim(incoming);
    QString digest;
    std::exception_ptr failure;
    try {
        co_await download(assetId, incoming);
        digest = co_await verifiedDigest(incoming, job, currentUid, uid);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_await inBackground([incoming] { removeFile(incoming); });
        std::rethrow_exception(failure);
    }
    co_await inBackground([incoming, file] { moveIntoPlace(incoming, file); });
    requireAccount(currentUid, uid);
    co_return OwnedTasteResult{file, digest};
}

} // namespace sv
