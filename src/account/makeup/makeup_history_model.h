#pragma once

#include "account/makeup/makeup_screen.h"

namespace sv {

/// The local day of an ISO time, as "2026.03.07"; empty for anything else.
QString makeupRecordDate(const Json& value);

/// The member's makeup projects, followed by the makeup films.
class MakeupHistoryModel : public MakeupScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool loading READ isLoading NOTIFY changed)
    /// Each has a `title`, a `subtitle` and whether it is a `film`.
    Q_PROPERTY(QVariantList items READ items NOTIFY changed)

public:
    using MakeupScreen::MakeupScreen;

    bool isLoading() const { return reads_ > 0; }
    QVariantList items() const;
    Q_INVOKABLE void openItem(int index);

private:
    struct Record {
        QString id;
        bool film;
        QString look;
        QString state;
        QString date;
    };

    Task<> read() override;
    Task<Json> readFilms();

    int reads_ = 0;
    std::vector<Record> records_;
};

} // namespace sv
