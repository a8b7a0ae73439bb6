#pragma once

#include <QString>

#include <chrono>
#include <vector>

namespace sv {

inline constexpr qint64 resultLifetimeMs = std::chrono::milliseconds(std::chrono::hours(24)).count();

/// What the names of an account's vault files begin with. The account's id is never part of a name.
QString vaultFilePrefix(const QString& owner);

struct VaultFile {
    QString path;
    QString assetId;
    qint64 modifiedMs;
    /// A download's ".pending" file, which waits for its check.
    bool partial = false;
};

/// The kept results and checked downloads with that prefix in `folder`; no links. What is still arriving
/// is the partial files' sweep's. Blocks.
std::vector<VaultFile> listVaultFiles(const QString& folder, const QString& prefix);

} // namespace sv
