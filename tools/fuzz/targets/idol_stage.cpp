#include "cloud/catalogs/camera_cut_selection.h"
#include "core/store/concept_references.h"
#include "fuzz/fuzz.h"
#include "idol_stage/concept/concept_plan.h"
#include "idol_stage/concept/makeup_film_record.h"

#include <QSet>

namespace sv::fuzz {
namespace {

/// The concept plan as the makeup page keeps it, and the state it gathers the references from.
void conceptPlanOf(const Json& state, const Json& pending, const Json& plan) {
    const Json references = conceptReferences(state, pending);
    QSet<QString> ids;
    for (const Json& reference : references) {
        require(valueAt(reference, "id").is_string() && valueAt(reference, "imageRef").is_string(),
                "a reference has an id and a picture");
        require(!ids.contains(textAt(reference, "id")), "a reference is picked once");
        ids.insert(textAt(reference, "id"));
    }
    const CameraCutSelection cut = CameraCutSelection::fromJson(valueAt(plan, "camera"));
    require(cut.camera >= 1 && cut.camera <= 4, "a cut is one of the four cameras");
    require(CameraCutSelection::fromJson(cut.toJson()) == cut, "a cut that is written back reads the same");
    const Json camera = cameraOfPlan(plan, cut);
    require(CameraCutSelection::fromJson(camera) == cut, "the plan's camera is the chosen one");
    makeupFilmIsOpen(valueAt(plan, "makeupFilm"));
}

} // namespace

/// The input is the account's state, a pending taste entry or a kept concept plan; each is also read from
/// "pending" and "plan".
void feed(QByteArrayView input) {
    const Json document = jsonOf(input);
    conceptPlanOf(document, valueAt(document, "pending"), valueAt(document, "plan"));
    conceptPlanOf(document, document, document);
}

} // namespace sv::fuzz
