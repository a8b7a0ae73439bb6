#pragma once

#include <QVariant>

namespace sv {

/// Where the main features are found, in the current language: groups with a `title` and `rows` of `name` and
/// `place`.
QVariantList glamFunctionMap();

} // namespace sv
