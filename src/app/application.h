#pragma once

#include "base/async/task.h"
#include "base/services.h"

#include <QObject>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace sv {

class AccountSessionRoot;
class CorvelStartupGate;

/// Starvale in a window: the start-up gate and, once that is ready, the signed-in account's application.
class Application : public QObject {
public:
    /// With a `settingsProblem` it shows that text and goes no further. Each start of its services, a retry
    /// too, first awaits `claim`, which fails where this copy may not write the data folder.
    Application(QQuickWindow& window, std::shared_ptr<Services> services, const QString& settingsProblem = {},
                std::function<Task<>()> claim = {});
    ~Application() override;

    Services& services() const { return *services_; }
    AccountSessionRoot& accounts() const { return *accounts_; }

private:
    std::shared_ptr<Services> services_;
    std::shared_ptr<CorvelStartupGate> gate_;
    std::unique_ptr<AccountSessionRoot> accounts_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickItem> view_;
};

} // namespace sv
