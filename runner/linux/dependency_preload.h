#pragma once

/// Starts loading the shared libraries that `library` (a path from the program's folder) needs, except Qt's,
/// on a thread of its own, so that the system's loader maps and relocates them while Qt connects to the
/// display. The library itself is left to its caller, since its initialisers register with Qt, and so are
/// Qt's. A file that cannot be read loads nothing.
void preloadDependencies(const char* library);
