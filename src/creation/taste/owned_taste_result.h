#pragma once

#include "base/async/task.h"
#include "base/json.h"

#include <functional>

namespace sv {

class CorvelStore;

/// The member's taste image as a verified file of the account.
struct OwnedTasteResult {
    /// "taste-result-" + asset id + ".jpg" in the account's folder.
    QString file;
    /// Of the file's bytes, lower-case hexadecimal.
    QString digest;
};

using CurrentMember = std::function<QString()>;
/// Fetches an asset into a file that exists only once it is complete.
using AssetDownload = std::function<Task<>(QString assetId, QString file)>;

/// Downloads the image of a succeeded taste job unless the account already holds it, and proves that the
/// file is that image: a JPEG of a plausible size whose digest is the one the answer names. A download takes
/// the final name only once it has passed; a file that already holds the name is never deleted, so one that
/// fails fails again at the next call. Asks after every step whether `uid` is still the signed-in member
/// ("Account changed").
Task<OwnedTasteResult> loadOwnedTasteResult(CurrentMember currentUid, AssetDownload download, QString uid,
                                            std::shared_ptr<CorvelStore> store, Json job);

/// What a taste job's answer must say of its image before the image is used.
bool isOwnedTasteAnswer(const Json& job);

} // namespace sv
