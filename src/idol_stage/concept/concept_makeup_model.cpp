/*
 * Keeps a private copy of the concept plan and a picker that previews either the member's portrait
 * or the selected reference. Each action changes plan_, draftPhoto_ or useReference_ first, then
 * calls showPicker(), which rebuilds the picker only if the picture differs, and then emits
 * changed. The portrait and the camera go through the makeup film's record in the store, so they
 * are read back after the beauty studio closes. Coroutines test isCurrent() after an await before
 * they touch the page again.
 */
#include "idol_stage/concept/concept_makeup_model.h"

#include "camera/orbit/orbit_camera_picker_model.h"
#include "core/store/concept_references.h"
#include "core/store/corvel_store.h"
#include "core/store/shared_keys.h"
#include "idol_stage/concept/concept_plan.h"
#include "idol_stage/concept/makeup_film_record.h"
#include "makeup_film/diary/photo_intake.h"
#include "platform/media_picker.h"
#include "platform/platform.h"
#include "routes/beauty_routes.h"
#include "routes/camera_routes.h"
#include "routes/creation_routes.h"

namespace sv {

ConceptMakeupModel::ConceptMakeupModel(ScreenContext context, IdolMakeupRoute route)
    : ScreenModel(std::move(context)), onCamera_(std::move(route.onCamera)) {
    // Both parts must be given: a route with only an input or only a plan takes the landing's
    // branch below, and what it did carry is not used.
    if (route.input && route.plan) {
        input_ = std::move(*route.input);
        plan_ = std::move(*route.plan);
    } else {
        // The landing's way in: the saved references, the first of them chosen, on the architectural
        // backdrop.
        input_.references = conceptReferences(*store().data());
        const QString first = input_.references.empty() ? QString() : textAt(input_.references[0], "id");
        // With no saved reference, first is empty and the plan is built with an empty selectedId.
        plan_ = conceptPlan(input_, first, {2, "overhead"});
        backdrop_ = "assets/images/concept-architectural.jpg";
    }
    references_ = input_.references;
}

void ConceptMakeupModel::start() {
    // Must come before showPicker(), which decides between portrait and reference by draftPhoto_.
    draftPhoto_ = savedPhoto();
    selectionButton_ =
        embed(ReferenceSelectionRoute{.pcLayout = true, .onChanged = [this] { referencesChanged(); }});
    showPicker();
}

std::optional<QString> ConceptMakeupModel::savedPhoto() const {
    const Json record = store().value(makeupFilmKey);
    // A photo in the film record wins over the taste image that came with the input.
    if (valueAt(record, "photo").is_string())
        return textAt(record, "photo");
    return input_.image;
}

QVariantList ConceptMakeupModel::references() const {
    QVariantList rows;
    const QString selectedId = textAt(plan_, "selectedId");
    for (const Json& reference : references_) {
        const QString id = textAt(reference, "id");
        // The selected reference is outlined when it is what the picker shows: chosen outright, or
        // standing in because there is no portrait. With a portrait and useReference_ false no row
        // is outlined.
        rows << QVariantMap{{"id", id},
                            {"imageRef", textAt(reference, "imageRef")},
                            {"label", tr("콘셉트") + " " + QString::number(rows.size() + 1)},
                            {"outlined", id == selectedId && (useReference_ || !draftPhoto_)}};
    }
    return rows;
}

void ConceptMakeupModel::useMyPhoto() {
    useReference_ = false;
    showPicker();
    emit changed();
}

void ConceptMakeupModel::useReference(const QString& id) {
    // Only the selection moves. The portrait stays in draftPhoto_, so useMyPhoto() can return to
    // it without loading anything.
    plan_["selectedId"] = id;
    useReference_ = true;
    showPicker();
    emit changed();
}

void ConceptMakeupModel::showPicker() {
    // The picker previews one picture for its life: another picture needs another picker.
    const QString photo = useReference_ ? QString() : draftPhoto_.value_or(QString());
    QString image;
    // The reference's image is looked up even while a portrait is shown, and both go to the
    // picker. It stays empty when no reference has the selected id.
    for (const Json& reference : references_) {
        if (valueAt(reference, "id") == valueAt(plan_, "selectedId"))
            image = textAt(reference, "imageRef");
    }
    // Keeps the present picker when both pictures are the same, for example when the selected
    // reference is tapped again. A camera change alone therefore never replaces it.
    if (picker_ && photo == pickerPhoto_ && image == pickerImage_)
        return;
    if (picker_)
        unembed(picker_);
    pickerPhoto_ = photo;
    pickerImage_ = image;
    picker_ = embed(OrbitCameraPickerRoute{.camera = CameraCutSelection::fromJson(valueAt(plan_, "camera")),
                                           .onSelect = [this](CameraCutSelection cut) { cameraChosen(cut); },
                                           .photo = photo,
                                           .imageRef = image});
}

void ConceptMakeupModel::setCamera(const CameraCutSelection& cut) {
    // The film plan always follows the camera, so that the studio never gets one camera's plan for another.
    plan_["camera"] = cameraOfPlan(plan_, cut);
    plan_["filmPlan"] = sixCutFilmPlan(cut);
}

void ConceptMakeupModel::cameraChosen(CameraCutSelection cut) {
    setCamera(cut);
    // The picker is left alone here, since the change came from it; onCamera_ passes the cut on to
    // the page that opened this one.
    emit changed();
    if (onCamera_)
        onCamera_(cut);
}

void ConceptMakeupModel::referencesChanged() {
    references_ = conceptReferences(*store().data());
    plan_["references"] = references_;
    plan_["selectedId"] = references_.empty() ? Json(nullptr) : references_[0]["id"];
    // The request and result entries belong to the input the plan was first built from, so they
    // must not travel on with a newly chosen set of references.
    plan_.erase("sourceRequestId");
    plan_.erase("resultAssetId");
    plan_.erase("resultDigest");
    useReference_ = true;
    showPicker();
    emit changed();
}

Task<> ConceptMakeupModel::takePhoto() {
    try {
        // Nothing picked ends the action without an error and without touching the photo in use.
        const std::optional<QString> picked = co_await pickImage(platform());
        if (!picked || !isCurrent())
            co_return;
        const QString kept = co_await retainMakeupPhoto(*picked, sharedStore());
        if (!isCurrent())
            co_return;
        co_await store().change([kept](Json& state) {
            Json record = objectAt(state, makeupFilmKey);
            // Tested on the state being changed rather than before the write, because a film may
            // have been asked for while the photo was being picked and kept.
            if (!makeupFilmIsOpen(record))
                return;
            // sourceId is cleared only when the photo really differs, so picking the same one
            // again keeps it.
            if (valueAt(record, "photo") != Json(kept))
                record["sourceId"] = nullptr;
            record["photo"] = kept;
            state[makeupFilmKey] = std::move(record);
        });
        if (!isCurrent())
            co_return;
        // Read back from the store instead of taken from kept: if the record was closed and the
        // write skipped, the page goes on showing the record's own photo.
        draftPhoto_ = savedPhoto();
        useReference_ = false;
        error_.clear();
    } catch (const Failure& failure) {
        if (!isCurrent())
            co_return;
        // Input errors carry a message meant for the member; any other failure is replaced by the
        // general text.
        error_ = isInputError(failure) ? failure.message() : translatable("사진을 불러오지 못했어요.");
    }
    showPicker();
    emit changed();
}

Task<> ConceptMakeupModel::diary() {
    // The studio gets a copy of the plan, so what it does there cannot alter plan_. Its results
    // come back through the film record, read once it has closed.
    co_await open(BeautyStudioRoute{.selection = Json(plan_), .photo = photo()});
    if (!isCurrent())
        co_return;
    draftPhoto_ = savedPhoto();
    const Json record = store().value(makeupFilmKey);
    std::optional<CameraCutSelection> cut;
    if (valueAt(record, "camera").is_object()) {
        cut = CameraCutSelection::fromJson(record["camera"]);
        // Goes into the plan before showPicker(), so that a picker rebuilt there already opens on
        // the new camera.
        setCamera(*cut);
    }
    showPicker();
    // showPicker() keeps the old picker if the pictures are unchanged, and that one still holds
    // the camera from before the diary, so it is set explicitly.
    if (cut && picker_)
        static_cast<OrbitCameraPickerModel*>(picker_)->setCamera(*cut);
    emit changed();
    if (cut && onCamera_)
        onCamera_(*cut);
}

} // namespace sv
