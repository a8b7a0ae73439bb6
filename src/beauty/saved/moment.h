#pragma once

#include <QString>

#include <chrono>
#include <map>
#include <optional>
#include <vector>

namespace sv {

/// A point in time as saved results record it: to the microsecond, which `QDateTime` cannot hold.
using Moment = std::chrono::sys_time<std::chrono::microseconds>;

/// Reads ISO 8601. A time without a zone is local.
std::optional<Moment> parseMoment(QString text);
/// In UTC with milliseconds, and with microseconds when there are any.
QString isoText(Moment moment);
/// In local time, as "2025.03.07 09:05".
QString dateText(Moment moment);

/// Orders by the member `created`. Those of one moment keep their order.
template <typename T>
std::vector<T> newestFirst(std::vector<T> items) {
    std::multimap<Moment, T, std::greater<>> ordered;
    for (const T& item : items)
        ordered.emplace(item.created, item);
    items.clear();
    for (const auto& [created, item] : ordered)
        items.push_back(item);
    return items;
}

} // namespace sv
