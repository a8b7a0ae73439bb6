#pragma once

#include "base/async/task.h"
#include "core/store/concept_input.h"

#include <memory>

namespace sv {

class CorvelStore;
class Services;

/// Gathers the concept input of the signed-in member, or of the guest: the references and the wish of the
/// pending taste job or else of the saved style selection, and, when the pending job has succeeded, its
/// verified image, downloaded if need be. Whatever goes wrong with the job only sets `resultUnavailable`.
/// Fails with `FormatError` for a wish or request id that is not a text, and with `StateError`
/// "Account changed" when the member changed meanwhile.
Task<ConceptInput> loadConceptInput(const Services* services, std::shared_ptr<CorvelStore> store);

} // namespace sv
