#pragma once

#include "routes/practice_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// One roster coach: the profile card, whose start opens the creation wizard with this coach and, through the
/// check-in, the practice flow; the coach's dance lesson ("MOVES") where the catalog has one; and FIRST LOOK.
class CoachProfileModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* card READ card CONSTANT)
    Q_PROPERTY(bool hasMoves READ hasMoves CONSTANT)

public:
    CoachProfileModel(ScreenContext context, CoachProfileRoute route)
        : ScreenModel(std::move(context)), profile_(std::move(route.profile)) {}

    /// In the current language, from the roster: the profile that opened the page is in the language of then.
    QString name() const;
    ScreenModel* card() const { return card_; }
    bool hasMoves() const { return lesson().has_value(); }

    Q_INVOKABLE void openMoves();
    Q_INVOKABLE void openFirstLook();

protected:
    void start() override;

private:
    QString id() const { return textAt(profile_, "id"); }
    QString field() const { return textAt(profile_, "field"); }
    /// The first of the catalog's dance lessons that names this coach, for a dance coach.
    std::optional<Json> lesson() const;
    void startCreation();

    const Json profile_;
    ScreenModel* card_ = nullptr;
};

} // namespace sv
