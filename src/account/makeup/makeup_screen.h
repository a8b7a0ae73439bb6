#pragma once

#include "account/account_screen.h"
#include "cloud/api/beauty_api.h"

namespace sv {

/// A list of the member's records on the beauty service. A failed read leaves the last list in place.
class MakeupScreen : public AccountScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool failed MEMBER failed_ NOTIFY changed)

public:
    using AccountScreen::AccountScreen;

    Q_INVOKABLE void load() { launch(read()); }

protected:
    virtual Task<> read() = 0;

    /// This screen's own client, closed with it.
    BeautyApi& beauty();
    /// The list under `key` at `path`, which may be absent. Fails when it holds anything but objects.
    Task<Json> records(QString path, std::string key);

    bool failed_ = false;

private:
    void start() override { load(); }

    std::shared_ptr<BeautyApi> beauty_;
};

} // namespace sv
