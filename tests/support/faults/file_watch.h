#pragma once

#include <QString>

#include <functional>

namespace sv::test {

struct FileOperation {
    enum class Kind { List, Read, Create, Write, Flush, Rename, Remove, MakeFolder };

    Kind kind;
    /// The new name for a rename.
    QString path;

    QString description() const;
};

/// Stands between this process and the C library, and asks `judge` before each operation below `folder`, on
/// the thread that wants it but one at a time. The judge answers 0 to let it happen, or the error with which
/// it fails. Of the writes to a file only the first is judged, once half of its bytes are on the disk.
class FileWatch {
public:
    using Judge = std::function<int(const FileOperation&)>;

    FileWatch(const QString& folder, Judge judge);
    ~FileWatch();
    Q_DISABLE_COPY_MOVE(FileWatch)
};

} // namespace sv::test
