#pragma once

#include "base/json.h"

#include <optional>

namespace sv {

inline constexpr auto videoEditDraftKey = "videoEditDraft";

/// The clip editor's draft: which clip, which window of it, what should change and whether its sound stays.
struct VideoEditDraft {
    QString prompt;
    std::optional<QString> sourceFile;
    /// Always 4..10.
    int seconds = 4;
    double startSeconds = 0;
    bool preserveAudio = true;
    /// Shown over the preview and written back as they came.
    Json captions = Json::array();

    /// A value of the wrong type counts as missing.
    static VideoEditDraft from(const Json& stored);
    /// `stored` with the draft's seven keys set; its other keys stay.
    Json mergedInto(Json stored) const;
};

/// The longest window of a clip of `duration` seconds: its whole seconds, kept to 4..10.
int longestEditWindow(double duration);

/// The finished edit job that the editor offers to save: the member's pending job, or the last one when
/// nothing is pending. A pending job of another member, or one without a request id, gives none.
std::optional<Json> restoreVideoEditJob(const Json& state, const QString& owner);

/// The captions of a draft that show `t` seconds after the window's start, one a line.
QString captionsAt(const Json& captions, double t);

} // namespace sv
