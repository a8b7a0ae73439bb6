#pragma once

#include "base/async/task.h"

#include <QString>

namespace sv {

/// A host that can show the web operator console. No desktop host has one.
class OperatorConsole {
public:
    virtual ~OperatorConsole() = default;

    /// Posts the one-time `ticket` to `url` and shows the console in `language`.
    virtual Task<> openOperator(QString url, QString ticket, QString language) = 0;
    virtual Task<> clearOperatorSession() = 0;
};

} // namespace sv
