#pragma once

#include "base/json.h"

/// A plan that asks for a lookbook film starring the member, and how the studio tells two of them apart.
namespace sv::film {

/// Its "creationMode" is "selected-reference-v1".
bool isSelectedReferencePlan(const Json& plan);
/// Both name the same clip, poster, title, scene, style, length and recommendation. False when `other` is
/// no selected-reference plan.
bool sameSelectedReference(const Json& plan, const Json& other);
/// True when the plan names no source selection; otherwise both must name the same non-empty one.
bool sameExplicitSourceSelection(const Json& plan, const Json& other);
/// Names to the service the clip that was meant and the digest of its bytes. Throws `FormatError`.
Json selectedReferenceBinding(const Json& plan, const QByteArray& referenceBytes);

} // namespace sv::film
