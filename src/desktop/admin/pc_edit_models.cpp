/*
 * Lets an operator unlock edit mode and then change one text or picture at a time. The gate
 * coroutine opens the password dialog while the store is locked and turns edit mode on only after
 * it. Each editor is bound to one key, reads the present override from the store, writes the
 * change back and closes itself.
 */
#include "desktop/admin/pc_edit_models.h"

#include "desktop/admin/admin_override_store.h"
#include "desktop/library/pc_media_library.h"
#include "desktop/lookup/pc_lookup.h"

namespace sv {

Task<> startPcEditWithGate(ScreenModel* from) {
    // An unlocked store skips the dialog. A dialog closed without a result leaves edit mode as it
    // was.
    if (!from->service<AdminOverrideStore>().isUnlocked() && !co_await from->open(PcEditGateRoute{}))
        co_return;
    from->service<PcLookup>().setEditMode(true);
    // Checked after the await, because the dialog may have been open for long.
    if (from->isCurrent())
        from->navigator().popToRoot();
}

void PcEditGateModel::submit(const QString& password) {
    if (service<AdminOverrideStore>().verifyPassword(password))
        return finish<PcEditGateRoute>({});
    refused_ = true;
    emit changed();
}

QString PcTextEditorModel::defaultText() const {
    return PcLookup::defaultTextOf(key_);
}

QString PcTextEditorModel::currentText() const {
    return service<AdminOverrideStore>().resolveText(key_, defaultText());
}

void PcTextEditorModel::apply(const QString& text) {
    auto& overrides = service<AdminOverrideStore>();
    // Wording equal to the default is not stored, so the key goes on following its default.
    if (const QString wording = text.trimmed(); wording.isEmpty() || wording == defaultText())
        overrides.removeTextOverride(key_);
    else
        overrides.upsertTextOverride(key_, wording);
    dismiss();
}

void PcMediaEditorModel::start() {
    const auto& overrides = service<AdminOverrideStore>();
    hidden_ = overrides.hiddenFor(key_);
    path_ = overrides.mediaFor(key_).value_or(QString());

    auto& library = service<PcMediaLibrary>();
    const auto showImages = [this, &library] {
        images_.setItems(library.imagesOf("all"));
        emit changed();
    };
    // Followed before loading starts, so that no change is missed. The direct call below shows
    // what the library already holds.
    follow(library, &PcMediaLibrary::changed, showImages);
    launch(library.load());
    showImages();
}

QString PcMediaEditorModel::sourceNote() const {
    return tr("%1 · %2 의 자료만 고를 수 있습니다").arg(key_, service<PcMediaLibrary>().imageFolder());
}

void PcMediaEditorModel::apply() {
    service<AdminOverrideStore>().upsertOverride(key_, hidden_, path_);
    dismiss();
}

void PcMediaEditorModel::restoreDefault() {
    service<AdminOverrideStore>().removeOverride(key_);
    dismiss();
}

} // namespace sv
