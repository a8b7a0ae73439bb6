#pragma once

#include "base/async/task.h"

#include <QString>

#include <memory>

namespace sv {

class CloudApi;

// Each runs on a beauty client made for the one call, which is closed afterwards, also after a failure.

Task<QString> uploadWithOwnClient(std::shared_ptr<CloudApi> cloud, QString file, QString mime);
Task<> downloadWithOwnClient(std::shared_ptr<CloudApi> cloud, QString assetId, QString file);
/// As `BeautyApi::ensure`.
Task<> ensureWithOwnClient(std::shared_ptr<CloudApi> cloud, QString assetId, QString file, QString kind);

} // namespace sv
