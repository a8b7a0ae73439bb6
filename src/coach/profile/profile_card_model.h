#pragma once

#include "routes/coach_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// The older profiles that predate the roster, by their ids "d1" to "t1". Their texts are Korean in every
/// language; "field" tells other features which field an older id belongs to.
const Json& olderCoachProfiles();

/// The history as the card shows it: up to and including its first full stop.
QString firstSentence(const QString& history);

/// One coach's profile card: the roster's, or for an id that the roster does not know the older one.
class CoachProfileCardModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString coachId READ coachId CONSTANT)
    /// "roster", "older", or "" for an id that neither knows.
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    /// The profile's texts as shown; lists are joined with " · ".
    Q_PROPERTY(QVariantMap profile READ profile NOTIFY changed)
    Q_PROPERTY(bool startable READ isStartable CONSTANT)

public:
    CoachProfileCardModel(ScreenContext context, CoachProfileCardRoute route)
        : ScreenModel(std::move(context)),
          coachId_(std::move(route.coachId)),
          onStart_(std::move(route.onStart)) {}

    const QString& coachId() const { return coachId_; }
    QString kind() const;
    QVariantMap profile() const;
    bool isStartable() const { return bool(onStart_); }

    Q_INVOKABLE void startCoaching() {
        if (onStart_)
            onStart_();
    }

private:
    const QString coachId_;
    std::function<void()> onStart_;
};

} // namespace sv
