#pragma once

#include "base/http/http_message.h"

namespace sv {

using FormFields = QList<std::pair<QByteArray, QString>>;

/// The fields, in their order, as a query or as the body of a form.
QByteArray encodeForm(const FormFields& fields);

/// A configured address, which may have a path of its own, followed by `path` and `query`.
QUrl endpoint(const QString& base, const QString& path, const FormFields& query = {});

HttpRequest formPost(QUrl address, const FormFields& fields);

} // namespace sv
