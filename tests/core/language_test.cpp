/*
 * Checks the app's own translations, the storing of the chosen language, and how Qt's file dialog
 * follows it. The language service needs a loaded store, handed over by restore, before choose can
 * work; choose then takes effect only after the store has accepted the change. The dialog test
 * keeps one dialog open through several languages and reads its words and cells after each.
 */
#include "core/core_module.h"
#include "core/language/app_language.h"
#include "core/store/corvel_store.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QTreeView>

namespace sv::test {
namespace {

// A text is looked up whole first, then in pieces split at " · " and at line breaks. In the
// Spanish case "저장" and "취소" are translated, the unknown middle piece stays, and the separators
// are kept. "15분" is matched as a number with its unit; "15분간" has a further letter and is left
// alone.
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
    // Case and region do not matter: "KO_kr" becomes "ko".
    const auto language = std::make_shared<AppLanguage>("KO_kr");
    EXPECT_EQ(failureOf(language->choose("fr")), "App storage is not ready.");
    language->restore(store);
    EXPECT_EQ(language->code(), "ko");
    // Spanish can be chosen, but a Spanish device still starts in English.
    EXPECT_EQ(AppLanguage::defaultForDevice("es-ES"), "en");

    // Choosing the current language again writes nothing, hence the single snapshot below.
    await(language->choose("fr"));
    await(language->choose("fr"));
    EXPECT_EQ(filesIn(store->folder()).size(), 1);
    // Plain tr() finds the new language too, so the choice reaches texts outside the service.
    EXPECT_EQ(QObject::tr("저장"), "Enregistrer");

    // A language that is not offered and an account that is no longer active both refuse the
    // change, each with its own error, and French stays in force.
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
    // Takes out a bracketed mark as in "저장(&S)" whole, and otherwise just the ampersand, so
    // "&Save" becomes "Save".
    static const QRegularExpression marks("\\(&.\\)|&");
    for (QString& word : words)
        word.remove(marks);
    words.removeAll("");
    return words;
}

TEST(Language, TheToolkitsDialogsSpeakAndWriteTheChosenLanguageAndFollowAChange) {
    const TestMachine machine;
    Services services;
    addCoreServices(services, {}, machine.platform, machine.clock);
    const auto store = std::make_shared<CorvelStore>(machine.path("a"), machine.clock, [] { return true; });
    await(store->load());
    auto& language = services.get<AppLanguage>();
    language.restore(store);
    await(language.choose("ko"));

    // A film of a known size and date, in the folder that the dialog lists in detail.
    const QString folder = machine.path("films");
    QDir().mkpath(folder);
    QFile film(folder + "/look.mp4");
    // 1536 bytes are one and a half times 1024, shown as 1.50 KiB, which brings out the decimal
    // sign. The flush comes before the date is set, as a later write of buffered bytes would
    // change the date again.
    ASSERT_TRUE(film.open(QIODevice::WriteOnly) && film.write(QByteArray(1536, 'x')) == 1536 && film.flush());
    // The 5th of March shows whether day or month comes first, and 14:07 tells a 12-hour clock
    // from a 24-hour one.
    ASSERT_TRUE(film.setFileTime({QDate(2026, 3, 5), QTime(14, 7)}, QFileDevice::FileModificationTime));
    film.close();

    const auto dialogs = makeSystemFileDialogs(machine.platform.foreground);
    // The task is kept and not awaited, because it ends only when the dialog closes. Until then
    // the dialog is found as the active modal window.
    auto chosen = dialogs->chooseSavePath("look.png", {"png"});
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    dialog->setNameFilter("*.mp4");
    dialog->setViewMode(QFileDialog::Detail);
    dialog->setDirectory(folder);
    // The name that Qt's own dialog gives its detail view; a native dialog would have no such
    // child.
    auto* tree = dialog->findChild<QTreeView*>("treeView");
    ASSERT_TRUE(tree);
    // The film's row as the detail view shows it: size, type and date.
    const auto row = [&] {
        QStringList cells;
        // Column 0 is the file's name, which is the same in every language.
        for (int column = 1; column <= 3; ++column)
            cells << tree->model()->index(0, column, tree->rootIndex()).data().toString();
        return cells;
    };
    // A worker reads the folder.
    ASSERT_EVENTUALLY(tree->model()->rowCount(tree->rootIndex()) == 1 && !row().value(0).isEmpty());
    const struct {
        const char* code;
        QStringList shown, notShown, cells;
    } cases[] = {
        {"ko",
         {"저장", "취소"},
         {"Save", "Cancel", "Look in:", "File name:"},
         {"1.50 KiB", "MPEG-4 동영상", "26. 3. 5. 오후 2:07"}},
        {"es",
         {"Guardar", "Cancelar"},
         {"Save", "Cancel", "저장", "취소"},
         {"1,50 KiB", "vídeo MPEG-4", "5/3/26 14:07"}},
        {"pt", {"Salvar", "Cancelar"}, {"Save", "Cancel"}, {"1,50 KiB", "Vídeo MPEG-4", "05/03/2026 14:07"}},
        // The toolkit has no Hindi: its own words stay English, as they are written, with Hindi's
        // formats.
        {"hi", {"Save", "Cancel"}, {"저장", "Salvar"}, {"1.50 KiB", "MPEG-4 video", "5/3/26 2:07 PM"}},
        {"en",
         {"Save", "Cancel", "Look in:"},
         {"저장", "Guardar"},
         {"1.50 KiB", "MPEG-4 video", "3/5/26 2:07 PM"}}};
    // The order matters: a language runs while the dialog still shows the one before, so the words
    // that must be absent catch labels that did not change.
    for (const auto& [code, shown, notShown, cells] : cases) {
        await(language.choose(code));
        // Qt posts the language change to the open windows, so it has to be delivered before the
        // words are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QStringList words = wordsOf(*dialog);
        for (const QString& word : shown)
            EXPECT_TRUE(words.contains(word))
                << code << " lacks " << word.toStdString() << " in " << words.join(" | ").toStdString();
        for (const QString& word : notShown)
            EXPECT_FALSE(words.contains(word)) << code << " shows " << word.toStdString();
        EXPECT_EQ(row(), cells) << code;
    }
    // Closing the dialog without a choice ends the waiting task with no path.
    dialog->reject();
    EXPECT_EQ(await(std::move(chosen)), std::nullopt);
}

} // namespace
} // namespace sv::test
