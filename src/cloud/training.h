#pragma once

#include <QString>

namespace sv {

/// Whether this version may request the training field.
bool trainingAvailable(const QString& field);

} // namespace sv
