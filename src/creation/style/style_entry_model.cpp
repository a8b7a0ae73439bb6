/*
 * Runs Photo Select: offers the published images, keeps the selection, and saves it or creates an
 * image from it. Member actions change selection_ or message_ and then emit changed, from which
 * the grid, the column and the picks renew what they show. Slow actions are coroutines that raise
 * busy_, turn failures into message_, and check isCurrent() after a wait because the page may have
 * been left meanwhile. A save writes the record first, and only then generates or closes the page.
 */
#include "creation/style/style_entry_model.h"

#include "cloud/api/cloud_failure.h"
#include "cloud/catalogs/media_exploration.h"
#include "cloud/catalogs/style_preferences.h"
#include "cloud/content/published_content.h"
#include "core/store/corvel_store.h"
#include "creation/generation/generate_selected_image.h"
#include "creation/style/portrait_intake.h"
#include "desktop/admin/admin_override_store.h"
#include "platform/media_picker.h"
#include "platform/platform.h"
#include "routes/beauty_routes.h"

namespace sv {

StyleEntryModel::StyleEntryModel(ScreenContext context, StyleEntryRoute route)
    : ScreenModel(std::move(context)), route_(std::move(route)) {
    connect(this, &ScreenModel::changed, this, [this] { picks_.setRows(cardRows(selection_.entries())); });
}

void StyleEntryModel::start() {
    offered_ = mixedMedia(publishedEntries(), &IdolStageEntry::image);
    // Needs offered_ filled first, as saved picks are matched against it.
    selection_ = StyleSelection(store().value(stylePreferencesKey), offered_);
    follow(service<PublishedContent>(), &PublishedContent::changed, [this] { offerNewEntries(); });
    follow(service<AdminOverrideStore>(), &AdminOverrideStore::changed);
    emit changed();
}

QList<IdolStageEntry> StyleEntryModel::publishedEntries() const {
    return styleSelectionEntries(idolStageEntries(service<PublishedContent>(), service<AssetIndex>()));
}

// What the member is looking at holds still: new images go to the end, and withdrawn ones stay.
void StyleEntryModel::offerNewEntries() {
    // Nothing is queued: the next content signal compares the whole catalogue again and brings in
    // what was skipped.
    if (busy_)
        return;
    QList<IdolStageEntry> fresh = publishedEntries();
    fresh.removeIf([this](const IdolStageEntry& entry) {
        return std::ranges::count(offered_, entry.id, &IdolStageEntry::id) > 0;
    });
    offered_ << mixedMedia(fresh, &IdolStageEntry::image);
    // Goes before changed, so that a review the column leaves on this signal is already over when
    // bindings update.
    emit catalogChanged();
    emit changed();
}

QList<QVariantMap> StyleEntryModel::cardRows(const QList<IdolStageEntry>& entries) const {
    QList<QVariantMap> rows;
    for (const IdolStageEntry& entry : entries) {
        rows.append({{"key", entry.id},
                     {"title", entry.title},
                     {"image", entry.thumbnail.isEmpty() ? entry.image : entry.thumbnail},
                     {"selected", selection_.contains(entry.id)}});
    }
    return rows;
}

QString StyleEntryModel::portraitPath() const {
    try {
        return selection_.portraitFile().isEmpty() ? QString() : store().pathFor(selection_.portraitFile());
    } catch (const Failure&) {
        return {};
    }
}

void StyleEntryModel::setBusy(bool busy) {
    busy_ = busy;
    emit changed();
}

void StyleEntryModel::toggle(const QString& id) {
    // offered_ never shrinks while the page is open, so a pick whose image was withdrawn can still
    // be taken off.
    const auto entry = std::ranges::find(offered_, id, &IdolStageEntry::id);
    if (entry == offered_.end())
        return;
    // An accepted toggle clears the message, and with it a sign-in offer, as offersSignIn() needs
    // both the flag and a message.
    message_ = selection_.toggle(*entry)
                   ? QString()
                   : translatable("5장을 골랐어요. 바꾸려면 선택한 이미지의 체크를 해제해 주세요.");
    emit changed();
}

Task<> StyleEntryModel::pickPortrait() {
    if (busy_)
        co_return;
    message_.clear();
    setBusy(true);
    try {
        const auto picked =
            co_await pickImage(platform(), {.maxWidth = 1600, .maxHeight = 1600, .quality = 88});
        // Without a picked file the former portrait stays in place.
        if (picked && isCurrent())
            selection_.setPortrait(co_await keepPortrait(sharedStore(), *picked));
    } catch (const FileError&) {
        message_ = koEn("사진을 이 컴퓨터에 보관하지 못했어요. 저장 공간을 확인하고 다시 시도해 주세요.",
                        "Could not keep the photo on this computer. Check the free space and try again.");
    } catch (const std::exception&) {
        message_ = koEn("6MB 이하 JPG, PNG 또는 WebP 사진을 선택해 주세요.",
                        "Choose a JPG, PNG or WebP photo up to 6 MB.");
    }
    setBusy(false);
}

void StyleEntryModel::removePortrait() {
    // Drops only the reference here; the copied file is not deleted.
    selection_.setPortrait(nullptr);
    emit changed();
}

void StyleEntryModel::glowUp() {
    if (!hasPortrait())
        return;
    if (isMember())
        open(IdentityMakeoverRoute{.photo = portraitPath()});
    else
        notify({koEn("로그인하면 바로 변신할 수 있어요.", "Sign in to try your glow up.")});
}

Task<> StyleEntryModel::saveRecord() {
    return saveStylePreferenceDraft(sharedStore(), selection_.record(service<PublishedContent>().revision()));
}

Task<> StyleEntryModel::save(bool selectionOnly) {
    // signInKeepingSelection() lowers busy_ while the sign-in is open, so the last test keeps a
    // guest from saving in that time.
    if (busy_ || !canSave() || (signingIn_ && !isMember()))
        co_return;
    if (selection_.isWishTooLong()) {
        message_ = translatable("선택 옵션과 직접 입력을 합쳐 240자 이내로 줄여 주세요.");
        emit changed();
        co_return;
    }
    message_.clear();
    loginRequired_ = false;
    setBusy(true);
    try {
        // Saved before generating, so the picks survive a failed generation or a request to sign
        // in.
        co_await saveRecord();
        if (isCurrent() && generates() && !selectionOnly)
            co_await generateAndShow();
        else if (isCurrent())
            finish<StyleEntryRoute>(true);
    } catch (const SignInRequired&) {
        requireLogin();
    } catch (const CloudFailure& failure) {
        // An authentication failure from the service ends like a missing sign-in: with the offer
        // to sign in.
        if (failure.status == 401 || failure.code == "authentication")
            requireLogin();
        else
            message_ = failure.message();
    } catch (const StateError& error) {
        message_ = error.message();
    } catch (const std::exception&) {
        message_ = translatable("이미지 생성을 완료하지 못했습니다.");
    }
    setBusy(false);
}

Task<> StyleEntryModel::generateAndShow() {
    const GeneratedImage image = co_await generateSelectedImage(this);
    if (isCurrent())
        co_await open(SelectedImageResultRoute{.assetId = image.assetId, .requestId = image.requestId});
}

void StyleEntryModel::requireLogin() {
    // Emits nothing itself: its callers end in setBusy(false), which emits changed.
    loginRequired_ = true;
    message_ = translatable("이미지를 생성하려면 로그인해 주세요.");
}

bool StyleEntryModel::mayGoBack() {
    // In review, back is consumed: it returns to picking, or does nothing while busy.
    if (column_.reviewMode()) {
        if (!busy_)
            column_.leaveReviewForTop();
        return false;
    }
    // Other pages may be left while busy; the isCurrent() checks then skip what would follow.
    return !(route_.closesOnHome && busy_);
}

} // namespace sv
