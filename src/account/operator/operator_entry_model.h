#pragma once

#include "account/account_screen.h"

namespace sv {

/// The one-time key to the operator console. It is never logged, stored or shown.
struct ConsoleTicket {
    QString url;
    QString ticket;

    /// Nothing unless the answer leads to the console on `serviceHost`, and nowhere else.
    static std::optional<ConsoleTicket> verified(const Json& answer, const QString& serviceHost);
};

/// The way to the web operator console, shown only to those whom the service names as operators.
class OperatorEntryModel : public AccountScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool allowed READ isAllowed NOTIFY changed)

public:
    using AccountScreen::AccountScreen;

    bool isAllowed() const { return allowed_ && isSameUser(); }
    Q_INVOKABLE void openConsole() { launch(verifyAndOpen()); }

private:
    void start() override { launch(refresh()); }

    Task<> refresh();
    Task<bool> askService();
    Task<> verifyAndOpen();
    Task<bool> handOver();

    bool allowed_ = false;
};

} // namespace sv
