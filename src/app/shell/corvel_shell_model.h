#pragma once

#include "ui/navigation/screen_model.h"

namespace sv {

class ShellActions;
class TemporaryResultSession;

/// The main shell: lives exactly as long as one shown account, keeps that account's services current, and
/// shows the desktop shell.
class CorvelShellModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(sv::ScreenModel* desktop READ desktop CONSTANT)

public:
    using ScreenModel::ScreenModel;

    ScreenModel* desktop() const { return desktop_; }

private:
    void start() override;
    void stop() override;
    void attachHomeHooks();
    void openResultSession();
    /// At the start and on each return to the foreground.
    void resume();

    ShellActions* actions_ = nullptr;
    ScreenModel* desktop_ = nullptr;
    std::shared_ptr<TemporaryResultSession> results_;
};

} // namespace sv
