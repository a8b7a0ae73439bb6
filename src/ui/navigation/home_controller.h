#pragma once

#include "ui/navigation/screen_model.h"

namespace sv {

/// Lets any page reach the main shell of the shown account. Process-wide; each shell attaches to it.
class CorvelHomeController {
public:
    struct Hooks {
        std::function<void()> home;
        std::function<void()> my;
        std::function<void()> surveyLounge;
        std::function<void()> photoEntry;
        std::function<void()> makeup;
    };

    void attach(const ScreenModel& shell, Hooks hooks);
    /// Does nothing unless `shell` is the attached one, so a shell cannot detach its successor.
    void detach(const ScreenModel& shell);

    void selectHome() const;
    void selectMy() const;

private:
    const ScreenModel* shell_ = nullptr;
    Hooks hooks_;
};

/// Close every pushed page and show the shell's home view, or its My view.
void returnToCorvelHome(const ScreenModel& from);
void returnToCorvelMy(const ScreenModel& from);

class HomeActionModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using ScreenModel::ScreenModel;

    Q_INVOKABLE void goHome() { returnToCorvelHome(*this); }
};

} // namespace sv
