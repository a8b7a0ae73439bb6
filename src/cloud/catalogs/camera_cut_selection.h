#pragma once

#include "base/json.h"

namespace sv {

/// The camera of a makeup film's first cut. Several studios read each other's stored form.
struct CameraCutSelection {
    /// 1: face close-up, 2: front, 3: tools, eyes and lips, 4: jib crane.
    int camera = 2;
    /// "detail" or "overhead". Kept for every camera, used for the jib crane.
    QString jibCut = "overhead";

    /// Never fails; also reads the records that were written before there was a "jibCut".
    static CameraCutSelection fromJson(const Json& json);
    Json toJson() const;

    /// "face", "front", "detail" or "overhead".
    QString cut() const;
    /// A source text, to be translated.
    QString label() const;

    bool operator==(const CameraCutSelection&) const = default;
};

/// The fixed plan of a 30-second film that opens with the selected cut.
Json sixCutFilmPlan(const CameraCutSelection& selection);

} // namespace sv
