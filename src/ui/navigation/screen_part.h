#pragma once

#include "ui/navigation/screen_model.h"

#include <QPointer>
#include <QQuickItem>

namespace sv {

/// The base of a shared component that has a little logic of its own but no model. It knows the screen in
/// whose view it was declared, and the process-wide services. Its `changed` also fires when the language
/// changes.
class ScreenPart : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// Nothing lies above its page, or it stands outside every page.
    Q_PROPERTY(bool onTop READ isOnTop NOTIFY placeChanged)
    /// Its page was pushed onto another.
    Q_PROPERTY(bool pushed READ isPushed NOTIFY placeChanged)

public:
    using QQuickItem::QQuickItem;

    bool isOnTop() const { return !screen_ || screen_->isOnTop(); }
    bool isPushed() const { return pushed_; }

signals:
    void changed();
    void placeChanged();

protected:
    void componentComplete() override;

    /// Null outside every screen, and until the component is complete.
    ScreenModel* screen() const { return screen_; }
    /// Not usable until the component is complete.
    Services& services() const { return *services_; }

private:
    Services* services_ = nullptr; // An item that awaits its deletion no longer knows its engine.
    QPointer<ScreenModel> screen_;
    bool pushed_ = false;
};

} // namespace sv
