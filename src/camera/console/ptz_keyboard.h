#pragma once

#include "camera/console/ptz_console_model.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace sv {

/// The console's keys. While the console is on top it takes them from the window, before the focused control
/// sees them: every button and slider can be reached with Tab and Enter, and none can take Space or the
/// arrows.
class PtzKeyboard : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(sv::PtzConsoleModel* model MEMBER model_ NOTIFY modelChanged)

public:
    explicit PtzKeyboard(QQuickItem* parent = nullptr);
    ~PtzKeyboard() override;

signals:
    void modelChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);

    PtzConsoleModel* model_ = nullptr;
    QPointer<QQuickWindow> watched_;
};

} // namespace sv
