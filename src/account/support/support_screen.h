#pragma once

#include "account/account_screen.h"
#include "base/settings.h"
#include "core/language/ko_en_text.h"
#include "ui/links/corvel_link.h"

namespace sv {

/// What the three support pages share: the service's public pages and a line of notice.
class SupportScreen : public AccountScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString notice READ notice NOTIFY changed)

public:
    using AccountScreen::AccountScreen;

    QString notice() const { return notice_.text(); }

    Q_INVOKABLE void openTerms() { launch(openCorvelLink(this, settings().termsUrl)); }
    Q_INVOKABLE void openPrivacyPolicy() { openServicePage("/privacy"); }

protected:
    void openServicePage(const QString& path) {
        const QString base = settings().baseUrl;
        launch(openCorvelLink(this, (base.endsWith('/') ? base.chopped(1) : base) + path));
    }

    KoEnText notice_;
};

} // namespace sv
