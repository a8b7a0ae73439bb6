#pragma once

#include "cloud/api/cloud_api.h"
#include "ui/navigation/screen_model.h"

#include <QScopeGuard>

namespace sv {

/// What the screens of this module share: one request at a time, for the member who opened them.
class AccountScreen : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool sameUser READ isSameUser NOTIFY changed)

public:
    using ScreenModel::ScreenModel;

    bool isBusy() const { return busy_; }
    /// Opened by a member who is still signed in, and still shown.
    bool isSameUser() const { return isMember() && isCurrent(); }

protected:
    /// Busy until the result goes out of scope. Emits `changed` at both ends, so a task need not.
    [[nodiscard]] auto occupy() {
        setBusy(true);
        return qScopeGuard([this] { setBusy(false); });
    }
    bool mayRequest() const { return isSameUser() && !busy_; }

    CloudApi& cloud() const { return service<CloudApi>(); }

private:
    void setBusy(bool busy) {
        busy_ = busy;
        emit changed();
    }

    bool busy_ = false;
};

} // namespace sv
