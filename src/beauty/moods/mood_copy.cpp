/*
 * Loads the mood's image, names its copy after the digest and type of the loaded bytes, then
 * leaves the disk work to a background job that either writes a missing file or hashes the present
 * one.
 */
#include "beauty/moods/mood_copy.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/media/image_type.h"
#include "cloud/content/stage_source_loader.h"
#include "core/language/tr.h"
#include "core/store/corvel_store.h"

#include <QFileInfo>

namespace sv {

Task<QString> copyBeautyMoodSource(std::shared_ptr<CorvelStore> store, IdolStageSourceLoader* loader,
                                   BeautyMoodSelection mood) {
    const auto source = co_await loader->load(mood.image);
    const QString path =
        store->pathFor("idol-mood-" + source->sha256 + "." + imageExtensionFor(source->mime));
    const bool kept = co_await inBackground([path, source] {
        if (!QFileInfo::exists(path)) {
            writeFileAtomically(path, source->bytes);
            return true;
        }
        // The name shows only what the file should hold, so an existing file is read and hashed
        // again before it is accepted.
        return sha256Hex(readFile(path, IdolStageSourceLoader::largestImage + 1)) == source->sha256;
    });
    if (!kept)
        throw FormatError(
            translatable("보관된 원본을 확인하지 못했습니다. 다른 이미지로 바꾸지 않았습니다."));
    co_return QString(path);
}

} // namespace sv
