#pragma once

#include "account/account_screen.h"

namespace sv {

/// "1,234 P" for an answer with a known, whole balance, and "— P" for any other.
QString balanceText(const Json& history);
/// The event's type and its points.
QString pointEventTitle(const Json& event);

/// The member's balance and point events, as the service keeps them.
class PointAccountModel : public AccountScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString balance READ balance NOTIFY changed)
    /// Says why there is no balance or no event; otherwise empty.
    Q_PROPERTY(QString remark READ remark NOTIFY changed)
    /// Each has a `title` and a `subtitle`.
    Q_PROPERTY(QVariantList events READ events NOTIFY changed)

public:
    using AccountScreen::AccountScreen;

    QString balance() const { return balanceText(history_); }
    QString remark() const;
    QVariantList events() const;

    Q_INVOKABLE void reload() { launch(read()); }

private:
    void start() override { reload(); }
    Task<> read();

    Json history_;
    bool failed_ = false;
};

} // namespace sv
