#include "core/core_module.h"
#include "core/language/app_language.h"
#include "core/store/corvel_store.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>

namespace sv::test {
namespace {

TEST(Language, TranslatesByTableThenByPiece) {
    const struct {
        QString source, code, expected;
    } cases[] = {{"Language", "ko", "Language"},
                 {"확인 필요", "en", "Check result"},
                 {"확인 필요", "es", "Sin verificar"},
                 {"전 세계 · 영어", "fr", "Worldwide · English"},
                 {"저장 · 없는말\n취소", "es", "Guardar · 없는말\nCancelar"},
                 {"15분", "en", "15 min"},
                 {"15분", "hi", "15 मिनट"},
                 {"15분간", "en", "15분간"}};
    for (const auto& [source, code, expected] : cases)
        EXPECT_EQ(AppLanguage::translate(source, code), expected);
}

TEST(Language, FollowsTheAccountAndChangesOnlyOnceStored) {
    const TestMachine machine;
    bool active = true;
    const auto store =
        std::make_shared<CorvelStore>(machine.path("a"), machine.clock, [&] { return active; });
    await(store->load());
    const auto language = std::make_shared<AppLanguage>("KO_kr");
    EXPECT_EQ(failureOf(language->choose("fr")), "App storage is not ready.");
    language->restore(store);
    EXPECT_EQ(language->code(), "ko");
    EXPECT_EQ(AppLanguage::defaultForDevice("es-ES"), "en");

    await(language->choose("fr"));
    await(language->choose("fr"));
    EXPECT_EQ(filesIn(store->folder()).size(), 1);
    EXPECT_EQ(QObject::tr("저장"), "Enregistrer");

    EXPECT_THROW(await(language->choose("de")), ArgumentError);
    active = false;
    EXPECT_THROW(await(language->choose("es")), StateError);
    EXPECT_EQ(language->code(), "fr");
}

/// The words that an open dialog shows on its labels and buttons, without their shortcut marks.
QStringList wordsOf(const QWidget& dialog) {
    QStringList words;
    for (const auto* label : dialog.findChildren<QLabel*>())
        words << label->text();
    for (const auto* button : dialog.findChildren<QAbstractButton*>())
        words << button->text();
    static const QRegularExpression marks("\\(&.\\)|&");
    for (QString& word : words)
        word.remove(marks);
    words.removeAll("");
    return words;
}

TEST(Language, TheToolkitsDialogsSpeakTheChosenLanguageAndFollowAChange) {
    const TestMachine machine;
    Services services;
    addCoreServices(services, {}, machine.platform, machine.clock);
    const auto store = std::make_shared<CorvelStore>(machine.path("a"), machine.clock, [] { return true; });
    await(store->load());
    auto& language = services.get<AppLanguage>();
    language.restore(store);
    await(language.choose("ko"));

    const auto dialogs = makeSystemFileDialogs(machine.platform.foreground);
    auto chosen = dialogs->chooseSavePath("look.png", {"png"});
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    const struct {
        const char* code;
        QStringList shown, notShown;
    } cases[] = {{"ko", {"저장", "취소"}, {"Save", "Cancel", "Look in:", "File name:"}},
                 {"es", {"Guardar", "Cancelar"}, {"Save", "Cancel", "저장", "취소"}},
                 {"pt", {"Salvar", "Cancelar"}, {"Save", "Cancel"}},
                 // The toolkit has no Hindi: its own words stay English, as they are written.
                 {"hi", {"Save", "Cancel"}, {"저장", "Salvar"}},
                 {"en", {"Save", "Cancel", "Look in:"}, {"저장", "Guardar"}}};
    for (const auto& [code, shown, notShown] : cases) {
        await(language.choose(code));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QStringList words = wordsOf(*dialog);
        for (const QString& word : shown)
            EXPECT_TRUE(words.contains(word))
                << code << " lacks " << word.toStdString() << " in " << words.join(" | ").toStdString();
        for (const QString& word : notShown)
            EXPECT_FALSE(words.contains(word)) << code << " shows " << word.toStdString();
    }
    dialog->reject();
    EXPECT_EQ(await(std::move(chosen)), std::nullopt);
}

} // namespace
} // namespace sv::test
