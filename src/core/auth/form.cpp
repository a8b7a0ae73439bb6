/*
 * Builds the addresses and form bodies for the sign-in requests, with one encoder for both.
 */
#include "core/auth/form.h"

#include <QByteArrayList>

namespace sv {

QByteArray encodeForm(const FormFields& fields) {
    QByteArrayList pairs;
    // Only values are percent-encoded, a space as %20; names go out as given.
    for (const auto& [name, value] : fields)
        pairs << name + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

QUrl endpoint(const QString& base, const QString& path, const FormFields& query) {
    QUrl address((base.endsWith('/') ? base.chopped(1) : base) + path);
    // The query is already encoded, so it is handed over in strict mode, without correction.
    if (!query.isEmpty())
        address.setQuery(QString::fromLatin1(encodeForm(query)), QUrl::StrictMode);
    return address;
}

HttpRequest formPost(QUrl address, const FormFields& fields) {
    return {.method = "POST",
            .url = std::move(address),
            .headers = {{"content-type", "application/x-www-form-urlencoded; charset=utf-8"}},
            .body = encodeForm(fields)};
}

} // namespace sv
