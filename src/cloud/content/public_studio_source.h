#pragma once

#include "cloud/content/stage_source_loader.h"

#include <QStringList>

namespace sv {

class Services;

/// The four packaged pictures of the open stage, in their order.
const QStringList& publicStudioSamples();

/// The bytes of the picture on the stage: a sample through its published copy, any other reference through
/// the stage loader. A sample must be a PNG, JPEG or WebP of 1 byte to 12 MiB, read within 30 seconds.
Task<IdolStageSource> loadPublicStudioSource(const Services& services, QString imageRef);

} // namespace sv
