#pragma once

#include "paint/shapes.h"

namespace sv::artwork {

enum class Typeface { masthead, italic, poster, caption };

/// The outline of one line of text, centred on `centre`, `height` tall in its capitals or as much
/// smaller as it takes to fit `maxWidth`.
Shape lettering(const QString& text, Typeface face, QPointF centre, double height, double maxWidth);

} // namespace sv::artwork
