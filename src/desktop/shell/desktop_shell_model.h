/*
 * Gives QML the embedded view, the tab rows and the account label, and turns clicks into moves of
 * the shell state. The moves do not touch `screen_` themselves; it follows when the state reports
 * its change.
 */
#pragma once

#include "desktop/lookup/pc_model.h"
#include "desktop/shell/pc_shell_state.h"
#include "ui/lists/row_model.h"

namespace sv {

/// The application's main frame: a top bar, and the current one of its views.
class DesktopShellModel : public PcModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(sv::ScreenModel* screen READ screen NOTIFY screenChanged)
    Q_PROPERTY(bool atHome READ isAtHome NOTIFY screenChanged)
    /// Rows of "key" (the view), "label" and "lit".
    Q_PROPERTY(sv::RowModel* tabs READ tabs CONSTANT)
    Q_PROPERTY(bool member READ isMember CONSTANT)
    Q_PROPERTY(QString accountLabel READ accountLabel NOTIFY changed)

public:
    DesktopShellModel(ScreenContext context, DesktopShellRoute route);

    ScreenModel* screen() const { return screen_; }
    // Read from the state but announced by screenChanged, which showCurrentView emits after each
    // change of view.
    bool isAtHome() const { return state_.view() == PcView::Home; }
    RowModel* tabs() { return &tabs_; }
    QString accountLabel() const;

    Q_INVOKABLE void goHome() { state_.resetToHome(); }
    Q_INVOKABLE void goBack() { state_.back(); }
    Q_INVOKABLE void selectTab(int view);
    // Hands the action to the main shell, so the current view stays as it is. `onRoute` must be
    // set, since calling an empty function throws.
    Q_INVOKABLE void selectPhotos() { state_.onRoute("image_select"); }
    Q_INVOKABLE void openAccount();

signals:
    void screenChanged();

private:
    void start() override;
    void startLoads();
    void showCurrentView();
    ScreenModel* embedView(int view);
    void refreshTabs();
    void advanceHero();

    PcShellState& state_;
    RowModel tabs_{this};
    // Null until start has embedded the first view.
    ScreenModel* screen_ = nullptr;
    int shownView_ = -1;
    Timer heroTimer_;
};

} // namespace sv
