#pragma once

#include "routes/saving_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

class GlamSaveNowModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString buttonKey READ buttonKey CONSTANT)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    /// How the last save ended; empty before the first and during one.
    Q_PROPERTY(QString outcome READ outcome NOTIFY changed)

public:
    GlamSaveNowModel(ScreenContext context, GlamSaveNowRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    QString buttonKey() const { return route_.buttonKey; }
    QString label() const;
    bool isBusy() const { return showsBusy(state_ == State::Busy); }
    QString outcome() const;

    Q_INVOKABLE void save() { launch(runSave()); }

private:
    enum class State { Idle, Busy, Saved, Cancelled, Failed };

    /// The file's provider may hold the embedding screen, which holds this model.
    void stop() override { route_.file = nullptr; }
    Task<> runSave();
    Task<State> offerFile();

    GlamSaveNowRoute route_;
    State state_ = State::Idle;
};

} // namespace sv
