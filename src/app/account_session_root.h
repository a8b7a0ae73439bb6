#pragma once

#include "ui/navigation/navigator.h"

#include <QObject>
#include <QQmlEngine>

namespace sv {

/// Follows the sign-in state. Each account that is shown, the guest too, gets a fresh session with its own
/// boot page, and the previous one is closed.
class AccountSessionRoot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Null until the gate is ready, and for an instant between two accounts.
    Q_PROPERTY(sv::Navigator* navigator READ navigator NOTIFY sessionChanged)

public:
    explicit AccountSessionRoot(std::shared_ptr<Services> services) : services_(std::move(services)) {}
    ~AccountSessionRoot() override;

    void start();

    const ScreenContext& session() const { return session_; }
    Navigator* navigator() const { return session_ ? &session_->navigator() : nullptr; }

signals:
    void sessionChanged();

private:
    void showSignedInAccount();
    void closeSession(const std::function<void()>& settle = {});

    std::shared_ptr<Services> services_;
    ScreenContext session_;
};

} // namespace sv
