#pragma once

#include "base/json.h"

namespace sv {

class FilmTemplate;
class PublishedContent;

/// The plan with which the film studio remakes a member's clip in the style of a main film template. Throws
/// `ArgumentError` naming "template" for any other template.
Json videoRemakePlan(const FilmTemplate& film, const PublishedContent& content, const QString& field,
                     int seconds);

/// The length of a remake of a clip of `seconds`: rounded, halves away from zero, and kept to 6..12.
int remakeSecondsFor(double seconds);

} // namespace sv
