#pragma once

#include "base/json.h"

#include <QString>

#include <optional>

namespace sv {

/// What the idol concept pages start from: the member's picked references and wish and, when the member made
/// one, the verified taste image. A plain value; the references are copies.
struct ConceptInput {
    /// A list of objects, each with a text "id" and "imageRef".
    Json references = Json::array();
    QString wish;
    /// The local copy of the taste image.
    std::optional<QString> image = {};
    std::optional<QString> assetId = {};
    std::optional<QString> requestId = {};
    /// Of `image`, lower-case hexadecimal.
    std::optional<QString> resultDigest = {};
    /// A taste job is pending, but its image was not both confirmed and loaded.
    bool resultUnavailable = false;
};

} // namespace sv
