#pragma once

#include "core/language/ko_en_text.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// Whether a session's coach is connected to the service's coaching. It asks only when pressed.
class CoachingStatusModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    CoachingStatusModel(ScreenContext context, QString field, QString coachId)
        : ScreenModel(std::move(context)), field_(std::move(field)), coachId_(std::move(coachId)) {}

    bool isBusy() const { return busy_; }
    QString message() const { return message_ ? message_->text() : QString(); }

    Q_INVOKABLE void check() { launch(ask()); }

private:
    Task<> ask();

    const QString field_;
    const QString coachId_;
    bool busy_ = false;
    std::optional<KoEnText> message_;
};

} // namespace sv
