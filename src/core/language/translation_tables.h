#pragma once

#include <QString>

#include <optional>

namespace sv {

/// The row of `source` for the language `code` in the first table that has one.
/// The tables are the folders of translations/, in the order of their names.
std::optional<QString> findTranslation(const QString& source, const QString& code);

} // namespace sv
