/*
 * Turns a portrait and style references into files described by path, MIME type and SHA-256
 * digest. A portrait is used where it already lies, while a reference or a sheet of several is
 * written to the store under a name made from its digest, so equal bytes lead to the same path.
 * File reading, hashing and drawing are handed to background tasks that the coroutines await.
 */
#include "creation/generation/generation_photos.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/media/image_type.h"
#include "core/language/tr.h"
#include "core/store/corvel_store.h"
#include "creation/generation/reference_sheet.h"

namespace sv {
namespace {

using Store = std::shared_ptr<CorvelStore>;

// `bytes` is held by value in the coroutine's frame, so the background lambdas may refer to it
// while they are awaited.
Task<GenerationPhoto> preserve(Store store, QByteArray bytes) {
    const QString mime = scenePhotoMime(bytes);
    const QString digest = co_await inBackground([&] { return sha256Hex(bytes); });
    const QString path = store->pathFor("selection-generation-" + digest + "." + imageExtensionFor(mime));
    if (!co_await inBackground([&] { return keepUnderDigestName(path, bytes, digest); }))
        throw StateError(translatable("사진 원본을 확인하지 못했습니다."));
    co_return GenerationPhoto{path, mime, digest};
}

// The pictures keep the order of the references, so the same ones in another order can give
// another digest.
Task<GenerationPhoto> preserveSheet(Store store, QList<IdolStageSource> references) {
    QByteArrayList images;
    for (const IdolStageSource& reference : references)
        images << reference.bytes;
    co_return co_await preserve(store,
                                co_await inBackground([&] { return selectionReferenceSheet(images); }));
}

Task<GenerationPhoto> selectionGenerationOriginal(Store store, QString portraitFile,
                                                  QList<IdolStageSource> references) {
    if (!portraitFile.isEmpty()) {
        co_return co_await inBackground([path = store->pathFor(portraitFile)] {
            const QByteArray bytes = readFile(path);
            return GenerationPhoto{path, scenePhotoMime(bytes), sha256Hex(bytes)};
        });
    }
    if (references.isEmpty())
        throw StateError(translatable("사진을 선택해 주세요."));
    // A single reference keeps its own bytes and is not redrawn as a sheet.
    if (references.size() == 1)
        co_return co_await preserve(store, references.first().bytes);
    co_return co_await preserveSheet(store, references);
}

} // namespace

Task<GenerationPhotos> prepareGenerationPhotos(Store store, QString portraitFile,
                                               QList<IdolStageSource> references) {
    GenerationPhotos photos;
    photos.identity = co_await selectionGenerationOriginal(store, portraitFile, references);
    // Without a portrait the references have already become the identity, so they are not used
    // again as style.
    if (!portraitFile.isEmpty() && !references.isEmpty())
        photos.styleSheet = co_await preserveSheet(store, references);
    co_return photos;
}

} // namespace sv
