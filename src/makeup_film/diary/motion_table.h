#pragma once

#include "base/json.h"

#include <QString>

namespace sv {

/// The Material icon of a makeup motion; a sparkle for an id outside the six.
QString motionIcon(const QString& id);

/// A motion's title in the current language (else English), shortened where the card has little room.
QString motionTitle(const Json& motion);

} // namespace sv
