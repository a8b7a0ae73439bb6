#pragma once

#include "platform/platform.h"

namespace sv {

/// Asks where to save and writes the bytes there, whole or not at all, with the modes that the member's other
/// files get there. Gives the path, or nothing when the member cancels. Throws `FileError`.
Task<std::optional<QString>> saveWithDialog(Platform platform, QByteArray bytes, QString suggestedName);

enum class ShareOutcome { Saved, Dismissed };

/// Hands a file over for sharing. A desktop has no share sheet, so the member is offered a copy to post.
Task<ShareOutcome> shareFile(Platform platform, QString path, QString suggestedName);

} // namespace sv
