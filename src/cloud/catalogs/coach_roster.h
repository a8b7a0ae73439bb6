#pragma once

#include "base/json.h"

/// The twelve fictional coaches. coach_roster.json holds their profiles and shows the keys.
namespace sv {

class PublishedContent;

/// The profile in the current language. Outside Korean, a text without an English version stays Korean.
std::optional<Json> r64CoachProfile(const QString& id);

/// The profiles of one field, "acting" or "dance", hidden and ordered as the operator has published their
/// portraits.
QList<Json> r64PublicCoaches(const PublishedContent& content, const QString& field);

} // namespace sv
