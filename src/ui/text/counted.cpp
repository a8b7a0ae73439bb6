/*
 * Picks the singular or plural phrase for a count and translates it, by default into the current
 * language.
 */
#include "ui/text/counted.h"

#include "core/language/app_language.h"
#include "core/language/tr.h"

namespace sv {

QString counted(qint64 count, const char* many, const char* one, const QString& code) {
    // Only exactly 1 takes the singular, which is used without inserting the number; 0 takes the
    // plural.
    return count == 1 ? AppLanguage::translate(QString::fromUtf8(one), code)
                      : AppLanguage::translate(QString::fromUtf8(many), code).arg(count);
}

QString counted(qint64 count, const char* many, const char* one) {
    return counted(count, many, one, languageCode());
}

} // namespace sv
