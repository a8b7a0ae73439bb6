#include "core/language/app_language.h"
#include "core/store/corvel_store.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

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

} // namespace
} // namespace sv::test
