/*
 * Fetches the member's consent records, shows two parts of them as indented JSON and saves the
 * whole answer as a text file. The getters and save() all work from records_, so there is nothing
 * to save until a read has succeeded. Both read() and save() report their outcome in notice_.
 */
#include "account/support/documents_model.h"

#include "platform/file_export.h"
#include "ui/links/legal_links.h"

namespace sv {
namespace {

QString indented(const Json& value) {
    return QString::fromStdString(value.dump(2));
}

} // namespace

bool DocumentsModel::hasTerms() const {
    return CorvelLegalLinks::hasTerms(settings());
}

QString DocumentsModel::registration() const {
    return indented(valueAt(records_, "registration"));
}

QString DocumentsModel::imageConsents() const {
    return indented(valueAt(records_, "imageConsents"));
}

Task<> DocumentsModel::read() {
    if (!mayRequest())
        co_return;
    const auto busy = occupy();
    try {
        // Assigned only when the call succeeds, so a failed reload keeps the records already
        // shown.
        records_ = co_await cloud().call("GET", "/v1/support/documents");
        notice_ = {};
    } catch (const Failure&) {
        notice_ = {"동의 기록을 불러오지 못했습니다.", "Records could not be loaded."};
    }
}

Task<> DocumentsModel::save() {
    // Also keeps a save from starting while a read may still replace the records.
    if (!hasRecords() || isBusy())
        co_return;
    const auto busy = occupy();
    // Fixed: the saved file's heading carries both languages.
    const QString text = "STARVALE — Consent records / 동의 기록\n"
                         "This is not a signed contract or receipt. / 계약서 원문·영수증이 아닙니다.\n\n" +
                         indented(records_);
    try {
        // False means that the member closed the dialog, which gets its own notice and is not an
        // error.
        if (co_await saveWithDialog(platform(), text.toUtf8(), "Starvale-consent-records.txt")) {
            notice_ = {"저장했습니다. 폰·PC에서 텍스트 파일을 열어 인쇄하세요.",
                       "Saved. Open the text file to print from your phone or PC."};
        } else {
            notice_ = {"저장을 취소했습니다.", "Save canceled."};
        }
    } catch (const Failure&) {
        notice_ = {"파일을 저장하지 못했습니다.", "Could not save the file."};
    }
}

} // namespace sv
