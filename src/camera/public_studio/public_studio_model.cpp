/*
 * Puts one picture on stage and pairs it with an embedded picker made for that picture. Samples,
 * references and a changed reference selection all lead to showPicture, the one place that
 * replaces the picker and sets the camera back to 1. A choice made in the picker comes back
 * through onSelect, is kept here and is handed to the picker again. There is no picker until start
 * has run.
 */
#include "camera/public_studio/public_studio_model.h"

#include "camera/pickers/public_studio_picker_model.h"
#include "cloud/content/public_studio_source.h"
#include "core/store/concept_references.h"
#include "core/store/corvel_store.h"
#include "routes/creation_routes.h"

namespace sv {
namespace {

// Where each sample's face sits, from -1 at the top to 1 at the bottom.
constexpr double sampleFocus[] = {-0.55, -0.15, -0.5, -0.55};

} // namespace

PublicStudioModel::PublicStudioModel(ScreenContext context, PublicStudioRoute route)
    : ScreenModel(std::move(context)), imageRef_(std::move(route.imageRef)) {}

void PublicStudioModel::start() {
    readReferences();
    selectionButton_ = embed(ReferenceSelectionRoute{.onChanged = [this] { refresh(); }});
    showPicture(imageRef_);
}

// Defined here because the conversion to ScreenModel* needs the full picker type, which the header
// only declares.
ScreenModel* PublicStudioModel::picker() const {
    return picker_;
}

void PublicStudioModel::readReferences() {
    refs_ = conceptReferences(*store().data());
}

QVariantList PublicStudioModel::samples() const {
    QVariantList list;
    // sampleFocus is read with the same index, so it must have an entry for each sample, in the
    // same order.
    for (int index = 0; index < publicStudioSamples().size(); ++index) {
        const QString& sample = publicStudioSamples()[index];
        list << QVariantMap{{"index", index},
                            {"imageRef", sample},
                            {"alignY", sampleFocus[index]},
                            {"selected", sample == imageRef_},
                            {"label", sv::tr("공개 스튜디오 샘플 %1").arg(index + 1)}};
    }
    return list;
}

QVariantList PublicStudioModel::references() const {
    QVariantList list;
    for (const Json& reference : refs_) {
        const QString imageRef = textAt(reference, "imageRef");
        list << QVariantMap{
            {"id", textAt(reference, "id")}, {"imageRef", imageRef}, {"selected", imageRef == imageRef_}};
    }
    return list;
}

void PublicStudioModel::chooseSample(int index) {
    if (index >= 0 && index < publicStudioSamples().size())
        showPicture(publicStudioSamples()[index]);
}

void PublicStudioModel::chooseReference(const QString& id) {
    for (const Json& reference : refs_) {
        if (textAt(reference, "id") == id) {
            showPicture(textAt(reference, "imageRef"));
            return;
        }
    }
}

void PublicStudioModel::refresh() {
    readReferences();
    const std::optional<QString> first =
        refs_.empty() ? std::nullopt : optionalText(valueAt(refs_[0], "imageRef"));
    // Without an image in the first reference, the picture and camera on stage stay as they are
    // and only the lists are announced as changed.
    if (first)
        showPicture(*first);
    else
        emit changed();
}

void PublicStudioModel::showPicture(const QString& imageRef) {
    camera_ = 1;
    // On the call from start the picture already equals imageRef_, so the test for a picker is
    // what lets the first one be made.
    if (picker_ && imageRef == imageRef_) {
        picker_->setSelection({camera_});
        emit changed();
        return;
    }
    imageRef_ = imageRef;
    // Another picture starts a session of its own, which resumes its jobs from the journal.
    if (picker_)
        unembed(picker_);
    // The cast is not checked at run time: this route has to produce a PublicStudioPickerModel.
    // The callback reads picker_ when it runs, not when it is created, so it reaches the picker
    // assigned here.
    picker_ = static_cast<PublicStudioPickerModel*>(
        embed(PublicStudioPickerRoute{.selection = {camera_},
                                      .onSelect =
                                          [this](PublicStudioSelection selection) {
                                              camera_ = selection.camera;
                                              picker_->setSelection(selection);
                                              emit changed();
                                          },
                                      .imageRef = imageRef_}));
    emit changed();
}

} // namespace sv
