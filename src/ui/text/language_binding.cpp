/*
 * Exposes `AppLanguage` to QML and relays its change signal, so that bindings on `code` and `name`
 * are read again; with no instance nothing is connected and `name` is empty.
 */
#include "ui/text/language_binding.h"

#include "core/language/app_language.h"

namespace sv {

LanguageBinding::LanguageBinding(QObject* parent) : QObject(parent) {
    if (const AppLanguage* language = AppLanguage::instance())
        connect(language, &AppLanguage::changed, this, &LanguageBinding::changed);
}

QString LanguageBinding::code() const {
    return languageCode();
}

QString LanguageBinding::name() const {
    const AppLanguage* language = AppLanguage::instance();
    return language ? language->name() : QString();
}

QString LanguageBinding::translate(const QString& source, const QString& code) const {
    return AppLanguage::translate(source, code);
}

} // namespace sv
