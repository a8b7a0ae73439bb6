#pragma once

#include "creation/hub/casting_roster.h"
#include "ui/navigation/screen_model.h"

#include <QVariantMap>

namespace sv {

/// The casting result of one coach. True starts the meeting, false declines it.
struct CastingRevealRoute {
    static constexpr auto name = "casting-reveal";
    using Result = bool;

    QString coachId;
};

class CastingRevealModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// As `castingCard` gives it, in the current language.
    Q_PROPERTY(QVariantMap card READ card NOTIFY changed)

public:
    CastingRevealModel(ScreenContext context, CastingRevealRoute route)
        : ScreenModel(std::move(context)), coachId_(std::move(route.coachId)) {}

    QVariantMap card() const { return castingCard(coachId_); }

    Q_INVOKABLE void answer(bool start) { finish<CastingRevealRoute>(start); }

private:
    QString coachId_;
};

} // namespace sv
