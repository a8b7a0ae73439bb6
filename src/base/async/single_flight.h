#pragma once

#include "base/async/completer.h"

#include <QScopeGuard>
#include <QString>

#include <map>
#include <memory>

namespace sv {

/// At most one running task for each key. Whoever asks while it runs shares its outcome.
template <typename T = void>
class SingleFlight {
public:
    /// Calls `start`, which returns a `Task<T>`, unless a flight for `key` is under way.
    template <typename Start>
    Task<T> run(const QString& key, Start start) {
        if (const auto running = flights_->find(key); running != flights_->end())
            return running->second.task();
        const Completer<T> outcome = (*flights_)[key];
        auto task = outcome.task();
        forwardTo(fly(flights_, key, std::move(start)), outcome);
        return task;
    }

    bool isRunning(const QString& key) const { return flights_->contains(key); }

private:
    using Flights = std::map<QString, Completer<T>>;

    template <typename Start>
    static Task<T> fly(std::shared_ptr<Flights> flights, QString key, Start start) {
        const auto land = qScopeGuard([&] { flights->erase(key); });
        if constexpr (std::is_void_v<T>)
            co_await start();
        else
            co_return co_await start();
    }

    std::shared_ptr<Flights> flights_ = std::make_shared<Flights>();
};

} // namespace sv
