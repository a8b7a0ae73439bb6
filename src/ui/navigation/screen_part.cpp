/*
 * On completion it finds the services and the enclosing screen, then relays their changes as its
 * own signals.
 */
#include "ui/navigation/screen_part.h"

#include "core/language/app_language.h"
#include "ui/navigation/screen_host.h"
#include "ui/qml_engine.h"

namespace sv {

void ScreenPart::componentComplete() {
    QQuickItem::componentComplete();
    services_ = &servicesOf(*qmlEngine(this));
    connect(&services().get<AppLanguage>(), &AppLanguage::changed, this, &ScreenPart::changed);
    screen_ = ScreenHost::screenOf(*this);
    if (!screen_)
        return;
    // canPop() is asked of the navigator, not of this page, so the value is refreshed only while
    // the page is on top.
    pushed_ = screen_->isOnTop() && screen_->navigator().canPop();
    connect(screen_, &ScreenModel::placeChanged, this, [this] {
        if (screen_->isOnTop())
            pushed_ = screen_->navigator().canPop();
        emit placeChanged();
    });
    emit placeChanged();
}

} // namespace sv
