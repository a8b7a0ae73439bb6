#pragma once

#include "ui/navigation/screen_model.h"

namespace sv {

struct AccountEntryContinuation;

struct BootRoute {
    static constexpr auto name = "boot";
};

/// The first page of every account: opens its store, carries over what a sign-in interrupted, and then shows
/// the main shell for the rest of the account's time.
class BootModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Null until the account is open.
    Q_PROPERTY(sv::ScreenModel* shell READ shell NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)

public:
    using ScreenModel::ScreenModel;

    ScreenModel* shell() const { return shell_; }
    QString errorText() const;

    Q_INVOKABLE void retry() { start(); }

private:
    void start() override { launch(boot()); }
    Task<> boot();
    Task<> openAccount();
    Task<> reopenInterrupted();
    Task<> forgetGuestDraft(QString draftId);
    void reopen(const AccountEntryContinuation& entry);

    ScreenModel* shell_ = nullptr;
    bool booting_ = false;
    std::optional<QString> failure_;
};

} // namespace sv
