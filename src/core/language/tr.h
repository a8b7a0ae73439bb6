#pragma once

#include <QString>

/// The three regimes of text: translated (`tr`), a Korean and English pair (`koEn`), and fixed (a plain
/// literal).
namespace sv {

/// A Korean source text in the current language. Inside a QObject, `tr("literal")` reaches the same tables
/// through Qt; write `sv::tr` there for a text in a variable.
QString tr(const QString& source);

/// Marks a source text that is kept and passed to `tr` later, so that the lint sees it needs its rows.
inline QString translatable(const char* source) {
    return QString::fromUtf8(source);
}

/// Korean when the language is Korean, English for every other language.
QString koEn(const QString& korean, const QString& english);

/// The current language; "ko", the language of the sources, while there is no `AppLanguage`.
QString languageCode();

} // namespace sv
