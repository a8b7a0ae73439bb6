/*
 * Builds the message box for a start that has to tell the member something before an account is
 * open. The texts are picked as Korean source strings and translated only while the window is
 * filled.
 */
#include "app/startup/start_notice.h"

#include "core/language/app_language.h"

#include <QMessageBox>
#include <QPushButton>

namespace sv {
namespace {

struct NoticeTexts {
    QString title;
    /// What the start found.
    QString found;
    /// What the member can do.
    QString toDo;
};

// Any notice other than `NotAnswering` gets the second set of texts, so a new enum value needs its
// own branch here.
NoticeTexts textsOf(StartNotice notice) {
    if (notice == StartNotice::NotAnswering)
        return {translatable("Starvale이 응답하지 않습니다"),
                translatable("Starvale이 이미 열려 있지만 응답하지 않아 새로 열 수 없습니다."),
                translatable("잠시 기다린 뒤 다시 열어 주세요. 계속 응답하지 않으면 열려 있는 Starvale을 "
                             "종료한 뒤 다시 열어 주세요.")};
    return {translatable("Starvale은 한 번에 하나만 열어 주세요"),
            translatable("이 드라이브에서는 Starvale이 이미 열려 있는지 확인할 수 없습니다."),
            translatable("Starvale을 두 개 이상 열면 촬영과 결과가 사라질 수 있습니다. 한 번에 하나만 열어 "
                         "주세요.")};
}

/// The device's language where the program speaks it, and English elsewhere.
QString languageOf(const QString& deviceLanguage) {
    // "ko_KR" becomes "ko-kr" and then "ko". A code missing from the program's list gives "en".
    const QString code = deviceLanguage.toLower().replace('_', '-').section('-', 0, 0);
    const auto languages = AppLanguage::languages();
    return std::ranges::find(languages, code, &Language::code) == languages.end() ? "en" : code;
}

} // namespace

// The caller owns the window and has to show it.
std::unique_ptr<QMessageBox> makeStartNotice(StartNotice notice, const QString& deviceLanguage) {
    const QString code = languageOf(deviceLanguage);
    const auto in = [&](const QString& source) { return AppLanguage::translate(source, code); };
    const NoticeTexts texts = textsOf(notice);
    auto window = std::make_unique<QMessageBox>();
    window->setIcon(notice == StartNotice::NotAnswering ? QMessageBox::Warning : QMessageBox::Information);
    window->setWindowTitle(in(texts.title));
    window->setText(in(texts.found));
    window->setInformativeText(in(texts.toDo));
    // As the default button, it also answers the Enter key.
    window->setDefaultButton(window->addButton(in(translatable("확인")), QMessageBox::AcceptRole));
    return window;
}

} // namespace sv
