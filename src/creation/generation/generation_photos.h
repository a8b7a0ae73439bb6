#pragma once

#include "base/async/task.h"
#include "cloud/content/stage_source_loader.h"

#include <optional>

namespace sv {

class CorvelStore;

/// A file in the account's folder, ready to be uploaded.
struct GenerationPhoto {
    QString path;
    QString mime;
    QString sha256;
};

struct GenerationPhotos {
    /// Whose face the image gets.
    GenerationPhoto identity;
    std::optional<GenerationPhoto> styleSheet;
};

/// The portrait is the identity, and the sheet of the `references` is its style. Without a portrait
/// (`portraitFile` is empty) the one reference, or the sheet of several, is the identity and there is no
/// style. The work is done off the UI thread.
Task<GenerationPhotos> prepareGenerationPhotos(std::shared_ptr<CorvelStore> store, QString portraitFile,
                                               QList<IdolStageSource> references);

} // namespace sv
