#pragma once

#include <QDate>
#include <QString>

namespace sv {

/// A question with two buttons. Dismissing it gives no answer. The texts are shown as they are given.
struct ConfirmRoute {
    static constexpr auto name = "confirm";
    using Result = bool;

    QString title;
    QString text;
    /// Without it there is only the confirming button.
    QString cancelLabel;
    QString confirmLabel;
};

/// A calendar that offers the days from `first` to `last`. Cancelling gives no answer.
struct DatePickerRoute {
    static constexpr auto name = "date-picker";
    using Result = QDate;

    /// Shown as it is given.
    QString helpText;
    QDate first;
    QDate last;
    QDate initial;
};

struct SettingsRoute {
    static constexpr auto name = "settings";
};

struct LanguagePacksRoute {
    static constexpr auto name = "language-packs";
};

/// Embedded: the language button of the top bars.
struct LanguageActionRoute {
    static constexpr auto name = "language-action";
};

/// Embedded: the home button of the top bars.
struct HomeActionRoute {
    static constexpr auto name = "home-action";
};

} // namespace sv
