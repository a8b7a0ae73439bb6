#pragma once

#include "base/json.h"

namespace sv {

// The preference gate of the taste stage: seven example pictures in six categories, and the two ways in
// which the draft's taste images change.

/// The example pictures as taste images would hold them: "id", "category", "label", "asset".
const Json& tasteExamples();
/// "전체" first and "선택한 이미지" last.
const QStringList& tasteCategories();

/// The examples that `filter` shows, given the draft's taste images.
Json filteredTasteExamples(const QString& filter, const Json& tasteImages);
/// Drops every image with the example's id when one has it; otherwise appends the example as a taste.
Json toggledTasteImages(const Json& tasteImages, const Json& example);
/// The saved style selection's picks as taste images, each labelled by its title or else its id; nothing
/// when the record is no object.
std::optional<Json> importedTasteImages(const Json& stylePreferences);

/// The example picture of one answer to the mood or the outcome question.
QString optionImage(const QString& key, const QString& value);

} // namespace sv
