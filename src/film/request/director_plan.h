#pragma once

#include "base/json.h"

#include <vector>

namespace sv::film {

/// One shot of a 15-second film; each value is a key of its table.
struct DirectorShot {
    QString action = "pose";
    QString angle = "eye";
    QString camera = "push";
    QString framing = "wide";

    /// A value outside its table becomes that table's default.
    static DirectorShot fromJson(const Json& shot);
    Json toJson() const;
    /// Throws `FormatError`.
    void validate() const;
};

struct CaptionCue {
    qint64 startMs = 0;
    qint64 endMs = 0;
    QString text;

    /// The text trimmed.
    Json toJson() const;
};

/// How a film is directed: three shots, up to three captions, the transition, the caption's style and
/// layout, and optional text layers. It travels in a film plan under "director".
struct DirectorPlan {
    std::vector<DirectorShot> shots;
    std::vector<CaptionCue> captions;
    QString transition = "cut";
    QString captionStyle = "subtle";
    Json captionLayout = Json::object();
    Json editorial = Json::object();

    /// Never fails: what it cannot use it replaces, and a plan that still fails `validate` becomes the
    /// default.
    static DirectorPlan fromJson(const Json& plan);
    /// Does not validate.
    Json toJson() const;
    /// Throws `FormatError` with the member's words for the first fault.
    void validate() const;
};

DirectorPlan defaultDirectorPlan();

} // namespace sv::film
