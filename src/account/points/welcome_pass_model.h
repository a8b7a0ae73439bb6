#pragma once

#include "account/account_screen.h"

namespace sv {

/// The state of the member's welcome gift, one free video. Its texts are Korean in every language.
class WelcomePassModel : public AccountScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool failed MEMBER failed_ NOTIFY changed)

public:
    using AccountScreen::AccountScreen;

    QString text() const;
    /// Reads may overlap; only the newest one counts.
    Q_INVOKABLE void load() { launch(read()); }

private:
    void start() override { load(); }
    Task<> read();

    int requests_ = 0;
    QString state_;
    bool failed_ = false;
};

} // namespace sv
