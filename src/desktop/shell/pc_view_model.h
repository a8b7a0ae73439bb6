#pragma once

#include "desktop/lookup/pc_model.h"
#include "desktop/shell/pc_shell_state.h"

namespace sv {

/// The model of one of the shell's views. Its `changed` also fires when the shell's state changes.
class PcViewModel : public PcModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit PcViewModel(ScreenContext context) : PcModel(std::move(context)) {
        follow(shell(), &PcShellState::changed);
    }

    /// Shows another view, which closes this one.
    Q_INVOKABLE void go(int view) { shell().go(view); }
    /// Runs one of the main shell's named actions.
    Q_INVOKABLE void route(const QString& name) { shell().onRoute(name); }

protected:
    PcShellState& shell() const { return service<PcShellState>(); }
};

} // namespace sv
