/*
 * Checks the account store on a real folder: queued writes, numbered snapshot files, recovery from
 * bad ones, private permissions, and takes with their films. A change makes a new snapshot, and
 * loading picks the newest valid one, so tests often load a second store to see what truly reached
 * the disk. The active flag plays the account check; once it is false, the store refuses to write
 * and hides its state.
 */
#include "base/files.h"
#include "core/store/corvel_store.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

#include <QLockFile>

namespace sv::test {
namespace {

class Store : public testing::Test {
protected:
    // Each call builds a new store over the same folder, as the next run of the program would. The
    // store asks for active each time through the lambda, so a test can switch it later.
    std::shared_ptr<CorvelStore> load() {
        auto store = std::make_shared<CorvelStore>(folder, machine.clock, [this] { return active; });
        await(store->load());
        return store;
    }
    QStringList snapshots() const { return filesIn(folder, "state-*.json"); }

    bool active = true;
    TestMachine machine;
    // Needs machine, which is therefore declared above it. A test may point it elsewhere before it
    // calls load.
    QString folder = machine.path("account");
};

TEST_F(Store, QueuedChangesSeeEachOtherAndThreeSnapshotsStay) {
    const auto store = load();
    EXPECT_THAT(snapshots(), testing::IsEmpty());
    // Held over all the changes below, to show at the end that they build a new state and do not
    // alter one that was handed out.
    const auto before = store->data();

    // Not awaited, so the four changes queue up. Each has to see the result of the one before it,
    // or the log would not end as 0, 1, 2, 3.
    for (int i = 0; i < 4; ++i)
        store->change([i](Json& state) { state["log"].push_back(i); });
    // Two failures in the middle of the queue: a change that throws, and one whose state could not
    // be loaded again because takes is no list. Neither may stop the write that follows them.
    auto broken = store->change([](Json&) { throw ArgumentError("no"); });
    auto unloadable = store->set("takes", nullptr);
    await(store->set("last", true));

    EXPECT_THROW(await(std::move(broken)), ArgumentError);
    EXPECT_THROW(await(std::move(unloadable)), FormatError);
    // Five changes succeeded, but only the three newest snapshots are kept.
    EXPECT_EQ(snapshots().size(), 3);
    EXPECT_EQ(load()->value("log"), Json({0, 1, 2, 3}));
    EXPECT_FALSE(before->contains("log"));
}

TEST_F(Store, AWriteSurvivesAClockThatWasSetBack) {
    const auto store = load();
    for (int i = 0; i < 3; ++i)
        await(store->set("n", i));
    // With the clock 30 years back, a name built from the time alone would sort before the older
    // snapshots, and the next load would miss this write.
    machine.clock->setNow(machine.clock->now().addYears(-30));
    await(store->set("n", 99));
    EXPECT_EQ(load()->value("n"), 99);
}

TEST_F(Store, UnknownKeysTheirOrderAndNumberKindsComeBackUnchanged) {
    // The closing brace is left off so that the expected text can add a key at the end.
    // 9007199254740993 is one more than 2 to the 53rd, which a double cannot hold, and 1.0 must
    // not turn into 1.
    const QByteArray text = R"({"z":1,"takes":[],"a":{"y":1.0,"b":9007199254740993,"c":0.1,"n":null},)"
                            R"("version":1,"sessions":[],"글":"한")";
    createFolder(folder);
    writeFileAtomically(folder + "/state-1-0.json", text + "}");
    await(load()->set("new", true));
    EXPECT_EQ(readFile(folder + "/" + snapshots().last()), text + R"(,"new":true})");
}

TEST_F(Store, InvalidSnapshotsAreSkippedAndKept) {
    createFolder(folder);
    // One snapshot has another version and the other lacks its takes. With no valid one beside
    // them, loading fails instead of starting with an empty state that would hide the user's data.
    writeFileAtomically(folder + "/state-2-0.json", R"({"version":2,"sessions":[],"takes":[]})");
    writeFileAtomically(folder + "/state-3-0.json", R"({"version":1,"sessions":[]})");
    EXPECT_THROW(load(), FileError);

    writeFileAtomically(folder + "/state-1-0.json",
                        R"({"version":1,"sessions":[],"takes":[],"nickname":"old"})");
    const auto store = load();
    EXPECT_EQ(store->nickname(), "old");
    // The older snapshot is used, and the user is told so. The two invalid files stay on disk,
    // which makes three.
    EXPECT_NE(store->recoveryNotice(), "");
    EXPECT_EQ(snapshots().size(), 3);
}

TEST_F(Store, AnAccountChangeStopsAWriteAndHidesTheState) {
    const auto store = load();
    await(store->set("nickname", "Mina"));
    // The account changes while the change itself runs, after the store has accepted it. The check
    // before writing must still stop it, so the one snapshot is the earlier one.
    EXPECT_EQ(failureOf<StateError>(store->change([this](Json&) { active = false; })),
              "계정이 변경되었습니다. 현재 계정에서 다시 시도해 주세요.");
    EXPECT_EQ(snapshots().size(), 1);
    EXPECT_EQ(store->nickname(), "");
    EXPECT_THROW(store->pathFor("a.png"), StateError);
}

TEST_F(Store, NamesCannotLeaveTheAccountsFolder) {
    for (const char* name : {"a/b", "a\\b", "a..b"})
        EXPECT_THROW(load()->pathFor(name), FormatError) << name;
    EXPECT_EQ(accountFolder("/d", ""), "/d/corvel/accounts-v2/guest-v2");
    EXPECT_EQ(accountFolder("/d", "?\?\?>>>a"), "/d/corvel/accounts-v2/user-Pz8_Pj4-YQ");
}

TEST_F(Store, TheAccountsFolderIsItsOwnersOnly) {
    const auto owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const auto modeOf = [](const QString& path) {
        // Qt also reports the rights of the current user, which repeat the owner's here, so those
        // bits are masked out.
        return QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    };
    EXPECT_EQ(modeOf(load()->folder()), owner);
    // One made before folders were private becomes so.
    ASSERT_TRUE(QFile::setPermissions(folder, owner | QFile::ReadOther | QFile::ExeOther));
    EXPECT_EQ(modeOf(load()->folder()), owner);
}

// As an earlier version left an account under a umask of 022, after a run that was killed while it wrote.
TEST_F(Store, OpeningAnAccountNarrowsWhatOthersCouldReadAndTakesWhatEarlierRunsLeft) {
    // Makes new files readable by others, so that the store has something to narrow.
    const Umask open(022);
    const QString documents = machine.path("documents");
    folder = accountFolder(documents, "member");
    ASSERT_TRUE(QDir().mkpath(folder + "/basic-guides-v1"));
    QStringList kept = {"state-1-0.json", "basic-guides-v1/home.seen", "take-2.mp4"};
    // The folders that the pages of a program that has ended kept their files in go too: a picker's
    // previews, the gallery's downloads, an edited film on their way to their copies and a voice on its way
    // to its upload. Those of a copy
    // that still runs stay.
    const QString gone = "screen-fedcba9876543210-0123456789abcdef-Ab3dE9/";
    const QString running = "screen-0123456789abcdef-fedcba9876543210-Xy7zW1/";
    // The lock is named after the first half of the folder's id, and holding it marks that program
    // as running. A stale time of 0 means the lock never expires by age. No lock is held for the
    // other folder, so its program counts as ended.
    QLockFile runningLock(folder + "/screen-0123456789abcdef.lock");
    runningLock.setStaleLockTime(0);
    ASSERT_TRUE(runningLock.tryLock(0));
    kept << running + "orbit-preview-0123456789abcdef0123456789abcdef-00112233445566778899aabbccddeeff.png";
    const QStringList left = {
        "state-3-0.partial",
        "drama-4-cam1.img.part",
        "basic-guides-v1/home.seen.partial",
        gone + "orbit-preview-0123456789abcdef0123456789abcdef-00112233445566778899aabbccddeeff.png",
        gone + "beauty-gallery-1767000000000000-a-source.image",
        gone + "beauty-gallery-1767000000000000-b-result.image",
        gone + "edit-0123456789abcdef.mp4",
        gone + "voice-0123456789abcdef0123456789abcdef.wav"};
    for (const QString& name : kept + left) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(folder + "/" + name).path()));
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The first snapshot needs a valid state or load would throw. For the other files any
        // content will do.
        file.write(name.startsWith("state-1") ? R"({"version":1,"sessions":[],"takes":[]})" : "x");
    }
    // Proves that the files really start out readable by others; without that, the checks on the
    // modes below would show nothing.
    ASSERT_EQ(modeOf(folder + "/state-1-0.json"), 0644);

    const auto store = load();
    // Adds a snapshot written by this store, whose mode is the last one checked below.
    await(store->set("n", 1));
    for (const QString& name : left)
        EXPECT_FALSE(QFileInfo::exists(folder + "/" + name)) << name.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder + "/" + gone));
    for (const QString& name : kept)
        EXPECT_TRUE(QFileInfo::exists(folder + "/" + name)) << name.toStdString();
    // The documents folder is not the store's own and keeps its mode. From "corvel" down, folders
    // are open to the owner alone, and so are files made by earlier runs.
    const std::pair<QString, int> modes[] = {{documents, 0755},
                                             {documents + "/corvel", 0700},
                                             {documents + "/corvel/accounts-v2", 0700},
                                             {folder, 0700},
                                             {folder + "/basic-guides-v1", 0700},
                                             {folder + "/" + kept[0], 0600},
                                             {folder + "/" + kept[1], 0600},
                                             {folder + "/" + kept[2], 0600},
                                             {folder + "/" + snapshots().last(), 0600}};
    for (const auto& [path, mode] : modes)
        EXPECT_EQ(modeOf(path), mode) << path.toStdString();
}

TEST_F(Store, TakesAreImportedAndRemovedWithTheirFiles) {
    const auto store = load();
    writeFileAtomically(machine.path("clip.MOV"), "film");
    writeFileAtomically(machine.path("empty.mp4"), "");
    await(store->set("pendingCapture", 1));
    EXPECT_EQ(failureOf(store->importTake(machine.path("empty.mp4"), Json::object())), "빈 영상입니다.");

    // The copy is named after the new take's id, with the extension in lower case: "clip.MOV" ends
    // in ".mov". A successful import also clears the pending capture.
    const Json take = await(store->importTake(machine.path("clip.MOV"), {{"kind", "processed"}}));
    EXPECT_EQ(filesIn(folder, "take-*"), QStringList{"take-" + textAt(take, "id") + ".mov"});
    EXPECT_EQ(store->takes(), Json::array({take}));
    EXPECT_TRUE(store->value("pendingCapture").is_null());

    // An unknown id is an error. A known one loses both its entry and its film.
    EXPECT_THROW(await(store->removeTake("other")), StateError);
    await(store->removeTake(textAt(take, "id")));
    EXPECT_THAT(filesIn(folder, "take-*"), testing::IsEmpty());
    EXPECT_TRUE(store->takes().empty());
}

TEST_F(Store, ASavedSessionReplacesItsNamesakeAtTheFront) {
    const auto store = load();
    // After "a" and "b" the list is b, a. Saving "a" again drops the old entry and puts the new
    // one first, which gives a with v 2, then b.
    for (const Json& session : {Json{{"id", "a"}, {"v", 1}}, Json{{"id", "b"}}, Json{{"id", "a"}, {"v", 2}}})
        await(store->saveSession(session));
    EXPECT_EQ(encodeJson(store->sessions()), R"([{"id":"a","v":2},{"id":"b"}])");
}

} // namespace
} // namespace sv::test
