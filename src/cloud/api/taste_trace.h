#pragma once

#include "base/json.h"

#include <QUrl>

namespace sv {

struct TasteTraceDetails {
    bool authenticated = false;
    std::optional<int> status;
    const Json* response = nullptr;
};

/// Writes a "TASTE_HTTP" line to the debug console for a taste path. It holds no id and nothing of the
/// member's.
void tasteHttpTrace(const QString& method, const QString& path, const QUrl& server, const QString& stage,
                    const TasteTraceDetails& details = {});

} // namespace sv
