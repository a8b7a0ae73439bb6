#pragma once

#include "base/async/single_flight.h"
#include "base/services.h"

#include <QByteArray>
#include <QString>

namespace sv {

/// The downloads of `publishedAssetBytes`: those who ask for one address with one limit while it runs share
/// it. One for the process.
class AssetFetches {
public:
    SingleFlight<QByteArray> flights;
};

/// The bytes of an asset: its published copy, its clip of the pack, or the packaged file.
/// `limit` applies to downloads only. The message of a failure is for the member.
Task<QByteArray> publishedAssetBytes(const Services& services, const QString& path,
                                     qint64 limit = 64 * 1024 * 1024);

} // namespace sv
