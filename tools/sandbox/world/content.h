#pragma once

#include "sandbox/world/world.h"

/// The operator's side of the published content.
namespace sv::sandbox {

/// The body of GET /v1/content. At first it has revision 0 and no items.
Json contentManifest(World& world);

/// Merges `changes`, such as {"items": {"film.hero": {"hidden": true}}}, into the manifest as its next
/// revision. A null removes what stands in its place.
void publishContent(World& world, const Json& changes);

/// Stores a picture or a clip and gives its media record, for a slot of an entry.
Json addContentMedia(World& world, const std::string& mime, std::string_view bytes);

/// Publishes pictures from the application's `assets` folder for the slots that ship without one, as an
/// operator would on the first day. Does nothing once anything has been published.
void publishFirstContent(World& world, const std::filesystem::path& assets);

/// Who holds the published media among the assets.
inline const std::string contentOwner = "operator";

} // namespace sv::sandbox
