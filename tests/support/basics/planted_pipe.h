#pragma once

#include <QString>

#include <functional>

namespace sv::test {

/// Makes a pipe at `path`, as someone else could have put under a name that the program opens.
void plantPipe(const QString& path);

/// Runs `work` and says whether it ended before a limit far above what it needs. Whatever waits on the pipe
/// at `pipe` past that limit is let go, so that a test of a hang fails rather than stalls.
[[nodiscard]] bool endsWithoutWaitingOn(const QString& pipe, const std::function<void()>& work);

} // namespace sv::test
