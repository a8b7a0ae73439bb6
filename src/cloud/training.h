#pragma once

#include "base/json.h"

namespace sv {

/// Whether this version may request the training field.
bool trainingAvailable(const QString& field);

/// Whether the request body would start one of the trainings that are no longer offered.
bool excludedTrainingRequest(const Json& body);
QString trainingUnavailableMessage();

} // namespace sv
