#pragma once

#include <QString>

namespace sv {

/// Whether a file's name marks it as one under way: the writer's and the downloader's temporary names end in
/// ".part" or ".partial".
bool isPartialName(QStringView fileName);

/// Holds a partial file for a write or download of this process that is under way, so that
/// `sweepPartialFiles` leaves it alone while the claim lives. Claims of one path nest; any thread may make
/// and end them.
class PartialClaim {
public:
    explicit PartialClaim(const QString& path);
    ~PartialClaim();
    PartialClaim(const PartialClaim&) = delete;
    PartialClaim& operator=(const PartialClaim&) = delete;

private:
    QString path_;
};

/// Removes every partial file in `folder` and the folders below it that no claim holds, and gives how many
/// went. Follows no link. Blocks.
int sweepPartialFiles(const QString& folder);

} // namespace sv
