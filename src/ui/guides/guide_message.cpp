/*
 * Turns source texts into what the user reads: each line is translated, filled in, checked for
 * internal words and dropped if empty.
 */
#include "ui/guides/guide_message.h"

#include "core/language/tr.h"

#include <QRegularExpression>

namespace sv {

QString GuideMessage::text() const {
    static const QRegularExpression internal(
        R"(USD_MICROS|confirmedQuote|requestId|quoteId|/v1/|\bPIP\b|gpt-image-[0-9])",
        QRegularExpression::CaseInsensitiveOption);
    QStringList shown;
    for (const QString& source : lines) {
        QString line = tr(source);
        for (auto param = params.begin(); param != params.end(); ++param)
            line.replace("{" + param.key() + "}", tr(param.value()));
        // The check follows the filling, so a parameter that brings in "requestId" replaces the
        // whole line too.
        if (line.contains(internal))
            line = tr("지금은 확인을 마치지 못했어요. 다시 확인해 주세요.");
        if (!line.isEmpty())
            shown << line;
    }
    return shown.join('\n');
}

QString trOrEnglish(const QString& korean, const QString& english) {
    const QString translated = tr(korean);
    // `tr` giving back its input is taken as a missing translation.
    return translated == korean && !english.isEmpty() ? koEn(korean, english) : translated;
}

} // namespace sv
