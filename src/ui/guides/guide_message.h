#pragma once

#include <QMap>
#include <QStringList>

namespace sv {

/// What a guide says: source texts, one a line, which are translated when shown.
struct GuideMessage {
    QStringList lines;
    /// Source texts for the placeholders written as "{name}".
    QMap<QString, QString> params = {};

    /// In the current language. A line that would show a price unit, an identifier, a service path or a
    /// model's name becomes a plain apology, for it may be a server's message.
    QString text() const;

    bool operator==(const GuideMessage&) const = default;
};

/// The translation of `korean`, or `english` when the tables have none for a language other than Korean.
QString trOrEnglish(const QString& korean, const QString& english);

} // namespace sv
