#pragma once

#include "routes/practice_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// A practice record of a field that this version no longer offers, read-only: its title, date and coach,
/// the saved results and feedback as selectable text, and the unedited recordings to play. It sends nothing
/// and writes nothing, and reads the store anew at each change.
class ArchivedTrainingModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString barTitle READ barTitle NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY changed)
    Q_PROPERTY(QString coachLine READ coachLine NOTIFY changed)
    Q_PROPERTY(QString unavailable READ unavailable NOTIFY changed)
    /// Each {title, subtitle, lines}.
    Q_PROPERTY(QVariantList blocks READ blocks NOTIFY changed)
    Q_PROPERTY(QString recordingsTitle READ recordingsTitle NOTIFY changed)
    /// Each {key, label}.
    Q_PROPERTY(QVariantList recordings READ recordings NOTIFY changed)

public:
    ArchivedTrainingModel(ScreenContext context, ArchivedTrainingRoute route)
        : ScreenModel(std::move(context)), record_(std::move(route.record)) {}

    QString barTitle() const;
    QString title() const;
    QString dateLine() const;
    QString coachLine() const;
    QString unavailable() const;
    QVariantList blocks() const;
    QString recordingsTitle() const;
    QVariantList recordings() const;

    Q_INVOKABLE void play(int index);

protected:
    void start() override;

private:
    const Json record_;
};

} // namespace sv
