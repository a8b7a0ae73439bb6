/*
 * Takes the language from the `AppLanguage` instance, with Korean while there is none, and passes
 * it with the text to the translation lookup.
 */
#include "core/language/tr.h"

#include "core/language/app_language.h"

namespace sv {

QString languageCode() {
    const AppLanguage* language = AppLanguage::instance();
    return language ? language->code() : "ko";
}

QString tr(const QString& source) {
    return AppLanguage::translate(source, languageCode());
}

QString koEn(const QString& korean, const QString& english) {
    return languageCode() == "ko" ? korean : english;
}

} // namespace sv
