#pragma once

#include "ui/navigation/navigator.h"

#include <QPointer>

namespace sv {

/// Follows a navigator for the Home and Back buttons that float over its pushed pages.
class PcRouteTracker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(sv::Navigator* navigator READ navigator WRITE setNavigator NOTIFY changed)
    /// A page lies above the shell. A dialog or a sheet alone has its own way out.
    Q_PROPERTY(bool canPop READ canPop NOTIFY changed)

public:
    Navigator* navigator() const { return navigator_; }
    void setNavigator(Navigator* navigator);
    bool canPop() const;

    Q_INVOKABLE void goHome();

signals:
    void changed();

private:
    QPointer<Navigator> navigator_;
};

} // namespace sv
