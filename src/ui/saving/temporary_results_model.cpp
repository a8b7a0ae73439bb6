/*
 * Mirrors the vault's visible items as rows and saves one of them on request. Nearly everything
 * leads to refresh: changes of vault, sign-in or language, the return to the foreground, an
 * expiry, and both ends of a save. It rebuilds all rows and sets the timer for the next expiry. A
 * save records its id first and its notice last, and the guide text follows from these two.
 */
#include "ui/saving/temporary_results_model.h"

#include "cloud/vault/temporary_result_vault.h"
#include "core/auth/sign_in_state.h"
#include "core/language/app_language.h"
#include "platform/file_export.h"

namespace sv {

TemporaryResultsModel::TemporaryResultsModel(ScreenContext context)
    : ScreenModel(context), vault_(context->services().find<TemporaryResultVault>()) {}

void TemporaryResultsModel::start() {
    const auto rebuild = [this] { refresh(); };
    // The vault is optional, so each use of it in this class is guarded or comes after a guard.
    if (vault_)
        follow(*vault_, &TemporaryResultVault::changed, rebuild);
    follow(service<SignInState>(), &SignInState::changed, rebuild);
    follow(service<AppLanguage>(), &AppLanguage::changed, rebuild);
    follow(*platform().foreground, &Foreground::resumed, [this] {
        refresh();
        if (isVaultOpen())
            vault_->startResume();
    });
    refresh();
}

bool TemporaryResultsModel::isVaultOpen() const {
    return vault_ && vault_->current();
}

QString TemporaryResultsModel::emptyText() const {
    if (!isVaultOpen())
        return tr("현재 계정에서 보관함을 열어 주세요.");
    return results_.rows().isEmpty() ? tr("보관 중인 결과가 없습니다.") : QString();
}

KoEnText TemporaryResultsModel::guide() const {
    // A running save takes precedence over the notice of the last one; with neither, the general
    // guide shows.
    if (isSaving())
        return {"파일을 준비하고 있어요. 저장 위치를 선택해 주세요.",
                "Preparing your file. Choose where to save it."};
    return notice_.value_or(KoEnText{"결과는 24시간 보관돼요. 만료 전에 아래 ‘다운로드’로 저장해 주세요.",
                                     "Results are kept for 24 hours. Download before expiry."});
}

void TemporaryResultsModel::refresh() {
    // The old timer is stopped before anything else, so at most one is pending and a closed model
    // keeps none.
    nextExpiry_.stop();
    if (isClosed())
        return;
    QList<QVariantMap> rows;
    for (const VaultItem& item : vault_ ? vault_->visible() : std::vector<VaultItem>()) {
        const bool video = item.kind == "video";
        const QString expires = QDateTime::fromMSecsSinceEpoch(item.expires).toString("yyyy-MM-dd HH:mm");
        rows.append({{"key", item.id},
                     {"video", video},
                     {"title", video ? tr("생성 동영상") : tr("생성 이미지")},
                     {"expiry", QString(tr("만료") + " " + expires)},
                     {"saving", item.id == savingId_}});
    }
    results_.setRows(rows);
    emit changed();

    if (const auto wait = vault_ ? vault_->untilNextExpiry() : std::nullopt) {
        // The sweep starts first, then refresh rebuilds the rows and sets the timer for the item
        // that expires next.
        nextExpiry_ = after(*wait, [this] {
            vault_->startSweep();
            refresh();
        });
    }
}

Task<> TemporaryResultsModel::save(QString id) {
    // savingId_ doubles as the busy flag. It is set before the first wait, so a second download is
    // ignored, and every path below must reach the line that clears it, or no further save could
    // start.
    if (!vault_ || isSaving())
        co_return;
    savingId_ = id;
    refresh();

    constexpr auto failed = "Could not save the file. Try Download again.";
    try {
        notice_ = co_await offer(id);
    } catch (const StateError& refusal) {
        // The refusal brings its own text for the Korean half; the English half is the general
        // failure.
        notice_ = {refusal.message(), failed};
    } catch (const std::exception&) {
        notice_ = KoEnText{"다운로드하지 못했습니다.", failed};
    }
    savingId_.clear();
    refresh();
}

Task<std::optional<KoEnText>> TemporaryResultsModel::offer(QString id) {
    const ExportedResult result = co_await vault_->exportResult(id);
    // The export takes time, in which the screen may close or the result expire. The empty value
    // then clears the notice, and the guide returns to its default.
    if (isClosed() || !vault_->available(id))
        co_return std::optional<KoEnText>();
    if (co_await saveWithDialog(platform(), result.bytes, "Starvale-" + id + "." + result.extension))
        co_return std::optional(KoEnText{"파일을 저장했어요.", "File saved."});
    co_return std::optional(KoEnText{"저장을 취소했어요. ‘다운로드’로 다시 저장할 수 있어요.",
                                     "Saving cancelled. Tap Download to try again."});
}

} // namespace sv
