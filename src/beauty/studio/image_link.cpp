/*
 * Ties a local photo to the generated image that the service has on record. The entry point checks
 * the owner and picks one of two paths by whether the selection names a composition project. Both
 * fetch a manifest, read the photo in the background and compare ids, digest and type before they
 * return the manifest. Its "recoveredSourceAssetId" is what the studio then uses as the source.
 */
#include "beauty/studio/image_link.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/files.h"
#include "cloud/api/beauty_api.h"
#include "cloud/api/ids.h"

namespace sv {
namespace {

constexpr qint64 largestImage = 12 * 1024 * 1024;

[[noreturn]] void fail(const char* code) {
    throw StateError(QString::fromLatin1(code));
}

// An empty id fails even when nobody is signed in, so two empty ids do not count as the same
// owner.
struct Owner {
    QString id;
    std::function<QString()> current;
    void check() const {
        if (id.isEmpty() || id != current())
            fail("owner_changed");
    }
};

Task<QByteArray> readPhoto(QString photo) {
    // The one byte beyond the limit lets linkTasteResult() notice a photo that is too large.
    co_return co_await inBackground([photo] { return readFile(photo, largestImage + 1); });
}

Task<Json> linkComposition(std::shared_ptr<BeautyApi> api, Owner owner, QString photo, Json selection) {
    const QString projectId = textAt(selection, "compositionProjectId");
    if (!isServiceId(projectId))
        fail("source_missing");
    Json manifest = co_await api->request("composition/projects/" + projectId + "/result-manifest");
    owner.check();
    const QByteArray bytes = co_await readPhoto(photo);
    owner.check();
    // The digest covers the photo's bytes, so a re-encoded copy of the same picture fails here.
    if (integerAt(manifest, "compositionResultVersion") != 1 ||
        textAt(manifest, "resultAssetId") != textAt(selection, "resultAssetId") ||
        textAt(manifest, "digest") != sha256Hex(bytes) || textAt(manifest, "mime") != "image/jpeg")
        fail("source_mismatch");
    // ProjectRequest::body() reads this mark to send a "compositionResult" instead of a taste
    // recovery.
    manifest["sourceKind"] = "composition";
    manifest["recoveredSourceAssetId"] = manifest["resultAssetId"];
    co_return Json(manifest);
}

Task<Json> linkTasteResult(std::shared_ptr<BeautyApi> api, Owner owner, QString photo, Json selection) {
    const QString requestId = textAt(selection, "sourceRequestId");
    if (!valueAt(selection, "sourceRequestId").is_string() || !isServiceId(requestId))
        fail("source_missing");
    Json manifest = co_await api->tasteResultManifest(requestId);
    owner.check();
    const QByteArray bytes = co_await readPhoto(photo);
    owner.check();
    // JPEG data starts with the bytes FF D8; a PNG or a file under 4 bytes stops here.
    if (bytes.size() < 4 || bytes.size() > largestImage || !bytes.startsWith("\xFF\xD8"))
        fail("invalid_image");
    const QString digest = sha256Hex(bytes);
    const QString resultAssetId = textAt(selection, "resultAssetId");
    if (integerAt(manifest, "cacheRecoveryVersion") != 1 ||
        textAt(manifest, "originalResultAssetId") != resultAssetId || textAt(manifest, "digest") != digest ||
        textAt(manifest, "mime") != "image/jpeg")
        fail("source_mismatch");
    // Without a recovered asset, the photo is sent to restore one. The new manifest replaces the
    // checked one, so the ids and digest are compared once more below.
    if (!valueAt(manifest, "recoveredSourceAssetId").is_string())
        manifest = co_await api->restoreTasteResult(requestId, photo);
    owner.check();
    if (textAt(manifest, "originalResultAssetId") != resultAssetId || textAt(manifest, "digest") != digest ||
        !isServiceId(textAt(manifest, "recoveredSourceAssetId")))
        fail("source_mismatch");
    co_return Json(manifest);
}

} // namespace

Task<Json> linkMakeupImage(std::shared_ptr<BeautyApi> api, std::function<QString()> currentMember,
                           QString photo, QString owner, Json selection) {
    // The paths take the holder by value, so their coroutines keep their own copy while they wait.
    const Owner holder{owner, std::move(currentMember)};
    holder.check();
    if (valueAt(selection, "compositionProjectId").is_string())
        co_return co_await linkComposition(std::move(api), holder, std::move(photo), std::move(selection));
    co_return co_await linkTasteResult(std::move(api), holder, std::move(photo), std::move(selection));
}

} // namespace sv
