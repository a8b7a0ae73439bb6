/*
 * Keeps the reference list, the shown image and the embedded camera picker in step. The list comes
 * from the route until `refresh` reads it anew from the store. A choice and a refresh both end in
 * `showSource`, which replaces the picker, while the picker reports cameras back through its
 * callback.
 */
#include "film/camera_section/film_camera_section_model.h"

#include "core/store/concept_references.h"
#include "core/store/corvel_store.h"
#include "routes/creation_routes.h"

namespace sv {
namespace {

QString firstImage(const Json& refs) {
    return refs.is_array() && !refs.empty() ? textAt(refs[0], "imageRef") : QString();
}

} // namespace

// `source_` is read from `refs_`, so `refs_` must stay declared before it.
FilmCameraSectionModel::FilmCameraSectionModel(ScreenContext context, FilmCameraSectionRoute route)
    : ScreenModel(std::move(context)),
      refs_(route.references.is_array() ? route.references : Json::array()),
      source_(firstImage(refs_)) {}

void FilmCameraSectionModel::start() {
    selectionButton_ = embed(ReferenceSelectionRoute{.onChanged = [this] { refresh(); }});
    showSource(source_);
}

QVariantList FilmCameraSectionModel::references() const {
    QVariantList list;
    for (const Json& reference : refs_) {
        const QString imageRef = textAt(reference, "imageRef");
        // Selection is compared by image, not id, so two references to one image both show as
        // selected.
        list << QVariantMap{
            {"id", textAt(reference, "id")}, {"imageRef", imageRef}, {"selected", imageRef == source_}};
    }
    return list;
}

void FilmCameraSectionModel::chooseReference(const QString& id) {
    for (const Json& reference : refs_) {
        if (textAt(reference, "id") == id) {
            showSource(textAt(reference, "imageRef"));
            return;
        }
    }
}

void FilmCameraSectionModel::refresh() {
    refs_ = conceptReferences(*store().data());
    showSource(firstImage(refs_));
}

void FilmCameraSectionModel::showSource(QString source) {
    source_ = std::move(source);
    // Reset before the embedding below, which hands this selection to the new picker.
    selection_ = {1, "overhead"};
    if (picker_)
        unembed(picker_);
    picker_ = embed(FiveCameraPickerRoute{.selection = selection_,
                                          .onSelect =
                                              [this](FiveCameraSelection picked) {
                                                  // Picking a camera only announces the change; the
                                                  // picker itself stays.
                                                  selection_ = std::move(picked);
                                                  emit changed();
                                              },
                                          .imageRef = source_});
    emit changed();
}

} // namespace sv
