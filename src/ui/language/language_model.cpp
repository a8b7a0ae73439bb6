/*
 * Lists the languages as rows and saves the one chosen. The rows are rebuilt at the start and
 * whenever `AppLanguage` reports a change, which also renews their translated texts and the
 * `current` mark.
 */
#include "ui/language/language_model.h"

#include "core/language/app_language.h"

namespace sv {

void LanguageModel::start() {
    follow(service<AppLanguage>(), &AppLanguage::changed, [this] { updateRows(); });
    updateRows();
}

void LanguageModel::updateRows() {
    // Only the rows of these two codes carry a heading; for others the lookup gives an empty
    // string.
    const QMap<QString, QString> headings = {{"en", tr("기본 언어")}, {"es", tr("추가 언어")}};
    QList<QVariantMap> rows;
    for (const Language& language : AppLanguage::languages()) {
        rows.append({{"key", language.code},
                     {"name", language.name},
                     {"region", sv::tr(language.region)},
                     {"heading", headings.value(language.code)},
                     {"current", language.code == languageCode()}});
    }
    languages_.setRows(rows);
}

Task<> LanguageModel::save(QString code, bool confirm) {
    // A choice made while another is being saved is dropped, not queued.
    if (std::exchange(saving_, true))
        co_return;
    emit changed();
    try {
        co_await service<AppLanguage>().choose(code);
        if (confirm)
            message("언어를 적용했습니다.");
    } catch (const Failure&) {
        message("언어 설정을 저장하지 못했습니다. 다시 시도해 주세요.");
    }
    saving_ = false;
    emit changed();
}

} // namespace sv
