/*
 * Exercises the administrator's overrides as a file on disk: reading one edited by hand, saving
 * edits, surviving a failed save and checking the password. An edit takes effect in memory at once
 * and is written afterwards, so the tests wait for the file or for the save to end.
 */
#include "desktop/admin/admin_override_store.h"

#include "base/files.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

#include <gtest/gtest.h>

namespace sv::test {
namespace {

class Overrides : public testing::Test {
protected:
    std::shared_ptr<AdminOverrideStore> load(const QString& password = {}) {
        auto store = std::make_shared<AdminOverrideStore>(file, password);
        await(store->load());
        return store;
    }

    TestMachine machine;
    QString file = machine.path("overrides.json");
};

TEST_F(Overrides, ReadsAHandEditedFileAndKeepsItsOrderWhenEditing) {
    writeFileAtomically(file, R"({"text": {"b": " B ", "blank": "  ", "n": 7},
        "media": {"z": {"path": "/z.png", "hidden": true}, "odd": 3, "e": {}, "y": {"path": "/y.png", "hidden": "true"}}})");
    const auto store = load();
    EXPECT_EQ(store->mediaFor("z"), std::nullopt);
    // Hiding takes precedence over the path: z has one, yet no media is given for it.
    EXPECT_TRUE(store->hiddenFor("z"));
    EXPECT_EQ(store->mediaFor("e"), std::nullopt);
    // Only a real boolean hides an entry; the text "true" leaves y visible and is saved as false.
    EXPECT_EQ(store->mediaFor("y"), "/y.png");
    EXPECT_EQ(store->resolveText(" b ", "default"), "B");
    EXPECT_EQ(store->resolveText("blank", "default"), "default");

    store->upsertOverride(" z ", false, " /new.png ");
    store->removeOverride("e");
    store->removeTextOverride("b");
    store->upsertTextOverride("b", "again");
    store->upsertTextOverride("  ", "ignored");
    // An updated z keeps its place, whereas b, removed and added again, moves to the end. The
    // malformed entry is dropped, and the number 7 is saved as text.
    ASSERT_EVENTUALLY(
        readFile(file) ==
        R"({"media":{"z":{"path":"/new.png","hidden":false},"y":{"path":"/y.png","hidden":false}},)"
        R"("text":{"blank":"  ","n":"7","b":"again"}})");
}

TEST_F(Overrides, AFailedWriteLeavesTheOldFileAndTheEditInForce) {
    const QByteArray old = R"({"media":{},"text":{"a":"kept"}})";
    writeFileAtomically(file, old);
    // A folder that is not empty occupies the partial file's name, so the save can neither write
    // there nor simply remove it.
    createFolder(file + ".partial/in-the-way");
    const auto store = load();
    store->upsertTextOverride("b", "new");
    // The pending save holds a reference to the store; when only this one is left, the attempt is
    // over.
    ASSERT_EVENTUALLY(store.use_count() == 1);
    EXPECT_EQ(readFile(file), old);
    EXPECT_EQ(store->resolveText("b", {}), "new");
}

TEST_F(Overrides, OnlyTheConfiguredPasswordUnlocks) {
    const auto unset = load();
    const auto store = load("Secret");
    for (const char* wrong : {"", "  ", "secret"}) {
        EXPECT_FALSE(unset->verifyPassword(wrong));
        EXPECT_FALSE(store->verifyPassword(wrong));
    }
    EXPECT_FALSE(unset->isUnlocked() || store->isUnlocked());
    // Surrounding spaces are ignored, but case is not.
    EXPECT_TRUE(store->verifyPassword(" Secret "));
    EXPECT_TRUE(store->isUnlocked());
}

} // namespace
} // namespace sv::test
