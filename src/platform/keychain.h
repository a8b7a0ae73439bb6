#pragma once

#include "base/async/task.h"

#include <QString>

#include <memory>
#include <optional>

namespace sv {

/// The system's store for secrets. Nothing here throws: a machine without a keychain keeps nothing.
class Keychain {
public:
    virtual ~Keychain() = default;

    virtual Task<std::optional<QString>> read(QString key) = 0;
    /// False when the secret could not be kept. It is never written in the clear.
    virtual Task<bool> write(QString key, QString secret) = 0;
    virtual Task<> remove(QString key) = 0;
};

std::shared_ptr<Keychain> makeSystemKeychain();

} // namespace sv
