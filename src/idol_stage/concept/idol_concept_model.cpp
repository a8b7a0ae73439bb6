/*
 * Loads the concept input, lets the member select a reference and frame it, and hands both to the
 * makeup page or the image alone to the studio. start() reads the stored camera before it loads,
 * and every load ends in showPicker(), so the first picker already has that camera. Camera changes
 * from the picker and from the makeup page meet in saveCamera(), which updates the page at once
 * and writes to the store in the background. The selection is held as an id and looked up in
 * input_ whenever it is needed.
 */
#include "idol_stage/concept/idol_concept_model.h"

#include "camera/orbit/orbit_camera_picker_model.h"
#include "core/store/corvel_store.h"
#include "core/store/shared_keys.h"
#include "idol_stage/concept/concept_input_loader.h"
#include "idol_stage/concept/concept_plan.h"
#include "idol_stage/concept/makeup_film_record.h"
#include "routes/camera_routes.h"
#include "routes/creation_routes.h"
#include "ui/navigation/while_shown.h"

namespace sv {

IdolConceptModel::IdolConceptModel(ScreenContext context, IdolConceptRoute)
    : ScreenModel(std::move(context)) {}

void IdolConceptModel::start() {
    const Json record = store().value(makeupFilmKey);
    if (valueAt(record, "camera").is_object())
        camera_ = CameraCutSelection::fromJson(record["camera"]);
    selectionButton_ = embed(ReferenceSelectionRoute{.onChanged = [this] { load(); }});
    load();
}

Task<> IdolConceptModel::loadInput() {
    try {
        ConceptInput input = co_await loadConceptInput(&context()->services(), sharedStore());
        if (!isCurrent())
            co_return;
        // Replaced only after a successful load, so a failed reload shows the error while the
        // earlier references stay usable.
        input_ = std::move(input);
        error_.clear();
    } catch (const std::exception&) {
        if (!isCurrent())
            co_return;
        error_ = translatable("이미지를 불러오지 못했어요. 다시 확인해 주세요.");
    }
    // A reload may bring fewer references: page 4 with 3 references becomes 2, the last one. With
    // none, the upper bound is held at 0 rather than -1, which clamp needs for a valid range.
    page_ = std::clamp(page_, 0, std::max(0, int(input_ ? input_->references.size() : 0) - 1));
    showPicker();
    emit changed();
}

QVariantList IdolConceptModel::references() const {
    QVariantList rows;
    if (!input_)
        return rows;
    for (const Json& reference : input_->references) {
        const QString id = textAt(reference, "id");
        rows << QVariantMap{{"id", id},
                            {"imageRef", textAt(reference, "imageRef")},
                            {"label", tr("콘셉트") + " " + QString::number(rows.size() + 1)},
                            {"selected", selectedId_ == id}};
    }
    return rows;
}

// Returns a reference into input_, or to a static null, so it must not be kept across a reload. An
// id that is no longer among the loaded references also gives null.
const Json& IdolConceptModel::selected() const {
    static const Json none;
    if (!input_ || !selectedId_)
        return none;
    for (const Json& reference : input_->references) {
        if (textAt(reference, "id") == *selectedId_)
            return reference;
    }
    return none;
}

void IdolConceptModel::setCurrentPage(int page) {
    // An unchanged page emits nothing, so a view that writes back the page it was just given does
    // not set off another round of updates.
    if (page == page_)
        return;
    page_ = page;
    emit changed();
}

QString IdolConceptModel::position() const {
    const qsizetype count = input_ ? qsizetype(input_->references.size()) : 0;
    // Pages count from 0 and are shown from 1: page_ 0 of 3 references reads "1 / 3".
    return QString::number(page_ + 1) + " / " + QString::number(count);
}

void IdolConceptModel::select(const QString& id) {
    selectedId_ = id;
    showPicker();
    emit changed();
}

ScreenModel* IdolConceptModel::picker() const {
    return picker_;
}

void IdolConceptModel::showPicker() {
    // The picker previews one picture for its life: another picture needs another picker.
    const QString image = textAt(selected(), "imageRef");
    // The first call goes on even with an empty image, so the page has a picker before anything is
    // selected.
    if (picker_ && image == pickerImage_)
        return;
    if (picker_)
        unembed(picker_);
    pickerImage_ = image;
    picker_ = static_cast<OrbitCameraPickerModel*>(
        embed(OrbitCameraPickerRoute{.camera = camera_,
                                     .onSelect = [this](CameraCutSelection cut) { saveCamera(cut); },
                                     .imageRef = image}));
}

void IdolConceptModel::saveCamera(CameraCutSelection cut) {
    camera_ = cut;
    // Needed when the cut comes from the makeup page, since this page's own picker has not seen
    // it.
    if (picker_)
        picker_->setCamera(cut);
    emit changed();
    launch(storeCamera(std::move(cut)));
}

Task<> IdolConceptModel::storeCamera(CameraCutSelection cut) {
    // Not awaited by the page: a refused write leaves the page's camera as chosen.
    try {
        co_await store().change([camera = cut.toJson()](Json& state) {
            Json record = objectAt(state, makeupFilmKey);
            // Once a film was asked for, the record keeps its camera, and the new cut lives on
            // this page only.
            if (!makeupFilmIsOpen(record))
                return;
            record["camera"] = camera;
            state[makeupFilmKey] = std::move(record);
        });
    } catch (const Failure&) {
    }
}

void IdolConceptModel::openStudio() {
    const QString image = textAt(selected(), "imageRef");
    // Does nothing without a selection or when the selected reference has no image.
    if (!image.isEmpty())
        open(PublicStudioRoute{.imageRef = image});
}

void IdolConceptModel::makeup() {
    // A selected reference that is not null implies that selectedId_ is set, so both dereferences
    // below rely on this test.
    if (!input_ || selected().is_null())
        return;
    open(IdolMakeupRoute{.input = *input_,
                         .plan = conceptPlan(*input_, *selectedId_, camera_),
                         .onCamera = whileShown(*this, [this](CameraCutSelection cut) { saveCamera(cut); })});
}

} // namespace sv
