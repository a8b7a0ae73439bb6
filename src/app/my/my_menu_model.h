#pragma once

#include "routes/desktop_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

class ShellActions;

/// Where the entries of the My column, and of its sections "works" and "settings", lead.
class MyMenuModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool withHelpEntry MEMBER withHelpEntry_ CONSTANT)
    Q_PROPERTY(QString nicknameLabel READ nicknameLabel NOTIFY changed)

public:
    explicit MyMenuModel(ScreenContext context, MyColumnRoute route = {})
        : ScreenModel(std::move(context)), withHelpEntry_(route.withHelpEntry) {}

    QString nicknameLabel() const;

    /// Opens what stands behind the entry with that key.
    Q_INVOKABLE void openEntry(const QString& key);
    Q_INVOKABLE void editNickname() { launch(askNickname()); }

private:
    void start() override;
    void openPhotoResults();
    Task<> askNickname();

    bool withHelpEntry_;
    ShellActions* actions_ = nullptr;
};

} // namespace sv
