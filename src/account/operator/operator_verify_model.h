/*
 * Defines the page where an operator chooses a password or Google as proof. The route brings in
 * the account's provider ids, the model offers the ways found among them, and the choice goes back
 * as the route's Result.
 */
#pragma once

#include "ui/navigation/screen_model.h"

namespace sv {

/// Asks an operator to prove who they are, in the ways that their account has.
struct OperatorVerifyRoute {
    static constexpr auto name = "operator-verify";
    // With google true the password stays empty. With google false it is the text as typed, and
    // verifyAndOpen() refuses it when empty.
    struct Result {
        bool google = false;
        QString password;
    };

    QStringList providers;
};

class OperatorVerifyModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasPassword READ hasPassword CONSTANT)
    Q_PROPERTY(bool hasGoogle READ hasGoogle CONSTANT)

public:
    OperatorVerifyModel(ScreenContext context, OperatorVerifyRoute route)
        : ScreenModel(std::move(context)), providers_(std::move(route.providers)) {}

    bool hasPassword() const { return providers_.contains("password"); }
    bool hasGoogle() const { return providers_.contains("google.com"); }

    Q_INVOKABLE void usePassword(const QString& password) { finish<OperatorVerifyRoute>({false, password}); }
    Q_INVOKABLE void useGoogle() { finish<OperatorVerifyRoute>({true, {}}); }

private:
    QStringList providers_;
};

} // namespace sv
