#pragma once

#include "account/account_screen.h"

namespace sv {

/// Who is signed in, for the account card and the member gate. `busy` while the login page that it opened
/// shows.
class MyAccountModel : public AccountScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool member READ isMember CONSTANT)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)

public:
    using AccountScreen::AccountScreen;

    QString status() const;
    QString heading() const;
    QString email() const;
    QString description() const;

    Q_INVOKABLE void enter() { launch(visitLogin()); }

private:
    void start() override;
    bool isConfirmed() const;
    Task<> visitLogin();
};

} // namespace sv
