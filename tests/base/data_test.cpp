/*
 * Checks the ground that stored data stands on: JSON reading and writing, atomic and private
 * files, the sweeps of leftovers, and settings. The file tests work in a temporary machine folder,
 * prepare the disk as an earlier or a concurrent program would leave it, and then compare what
 * remains, with its modes. Several sweeps run twice, before and after a claim or lock ends, to
 * show that it alone protected the file. The tests of large objects build their text with one
 * shared helper and limit the processor time.
 */
#include "base/digest.h"
#include "base/files.h"
#include "base/json.h"
#include "base/partial_files.h"
#include "base/screen_folders.h"
#include "base/settings.h"
#include "support/basics/processor_time.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

#include <QDirIterator>
#include <QLockFile>
#include <functional>

namespace sv::test {
namespace {

TEST(Json, RefusesWhatCouldHurtLater) {
    // In turn: nesting 200,000 deep, which could exhaust the stack of a recursive reader, a byte
    // that is not UTF-8, text after the value, and no text at all.
    for (const QByteArray& text : {QByteArray(200'000, '[') + QByteArray(200'000, ']'),
                                   QByteArray("\"\xff\""), QByteArray("{} x"), QByteArray()})
        EXPECT_FALSE(parseJson(text)) << text.left(20).toStdString();
    // Brackets inside a string are no nesting. The escaped quote before them must not be taken for
    // the end of the string.
    EXPECT_TRUE(parseJson("[\"\\\"" + QByteArray(1000, '[') + "\"]"));
    // JSON has no form for a number that is not finite, so encoding must fail instead of writing
    // something else.
    EXPECT_THROW(encodeJson(Json{{"a", std::nan("")}}), FormatError);
}

// What a member reads of a value: a missing one is nothing, never the word "null".
TEST(Json, AValueReadsAsAPersonWouldReadIt) {
    const std::pair<Json, QString> cases[] = {{nullptr, ""}, {"30", "30"},   {30, "30"},
                                              {2.5, "2.5"},  {true, "true"}, {Json::array({1}), "[1]"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(textForm(value), text) << value.dump();
    // A key that is absent reads like null, as empty text.
    EXPECT_EQ(textForm(valueAt(Json::object(), "days")), "");
}

// Maps each number below `count` to itself, then adds one closing entry: "end" with 0, or `last`
// if given. For a count of 2 the result is {"0":0,"1":1,"end":0}, so there is one entry more than
// the count unless `last` repeats a key.
QByteArray objectOfKeys(int count, const QByteArray& last = {}) {
    QByteArray text = "{";
    for (int key = 0; key < count; ++key)
        text += '"' + QByteArray::number(key) + "\":" + QByteArray::number(key) + ',';
    return text + (last.isEmpty() ? "\"end\":0}" : last + '}');
}

// The map keeps the order of its keys, so a careless build of one is quadratic in them.
TEST(Json, AnObjectOfManyKeysIsReadInLinearTimeUpToItsCap) {
    // 99,999 numbered keys and "end" make exactly 100,000, the most an object may hold. Comparing
    // each key with all before it would take about five billion steps.
    const QByteArray text = objectOfKeys(99'999);
    std::optional<Json> large;
    EXPECT_LT(processorTimeOf([&] { large = parseJson(text); }), 5s);
    ASSERT_TRUE(large);
    EXPECT_EQ(large->size(), 100'000u);
    EXPECT_EQ(large->items().begin().key(), "0");
    // One key above the cap refuses the whole text. The line below shows that the cap also holds
    // for an object inside an array, after a smaller one was accepted.
    EXPECT_FALSE(parseJson(objectOfKeys(100'000)));
    EXPECT_FALSE(parseJson("[" + objectOfKeys(10) + "," + objectOfKeys(100'000) + "]"));

    // A repeated key keeps its place and takes the later value, in an indexed object too.
    const Json indexed = *parseJson(objectOfKeys(40, "\"7\":\"again\""));
    // The numbers 0 to 39 give 40 keys, and the repeated 7 adds none.
    EXPECT_EQ(indexed.size(), 40u);
    EXPECT_EQ(indexed["7"], "again");
    EXPECT_EQ(std::next(indexed.items().begin(), 7).key(), "7");
    // The same rule in a small object: the second "a" replaces the value in first place, while the
    // equal keys of the two inner objects do not affect each other.
    const Json small = *parseJson(R"({"a": 1, "b": [{"c": 2}, {"c": 3}], "a": {"d": null}})");
    EXPECT_EQ(encodeJson(small), R"({"a":{"d":null},"b":[{"c":2},{"c":3}]})");
}

// Copying keys one by one into an ordered map looks each up among all before it.
TEST(Json, KeysAreAssignedAndFilteredInLinearTime) {
    const Json large = *parseJson(objectOfKeys(99'999));
    // Shares "end" with the large object and has "first" for itself, so the merge must give 2 +
    // 99,999 = 100,001 keys, with the new ones after these two.
    Json target = {{"end", "before"}, {"first", true}};
    Json even;
    EXPECT_LT(processorTimeOf([&] {
                  assignKeys(target, large);
                  even = entriesWhere(large, [](const std::string&, const Json& value) {
                      return value.is_number() && value.get<int>() % 2 == 0;
                  });
              }),
              5s);

    EXPECT_EQ(target.size(), 100'001u);
    EXPECT_EQ(target.items().begin().key(), "end") << "A key it held stays where it stood";
    EXPECT_EQ(target["end"], 0);
    EXPECT_EQ(std::next(target.items().begin(), 2).key(), "0");
    // The even numbers from 0 to 99,998 are 50,000, and "end" with its 0 makes one more.
    EXPECT_EQ(even.size(), 50'001u);
    EXPECT_EQ(std::next(even.items().begin(), 1).key(), "2");
    // A target that is no object is replaced by one, and filtering a value that is no object gives
    // an empty object; neither fails.
    Json notObject = 3;
    assignKeys(notObject, Json{{"a", 1}});
    EXPECT_EQ(encodeJson(notObject), R"({"a":1})");
    EXPECT_EQ(entriesWhere(Json::array(), [](auto&&...) { return true; }), Json::object());
}

TEST(Files, AFailedWriteKeepsWhatWasThereAndLeavesNothingBehind) {
    const TestMachine machine;
    const QString path = machine.path("kept");
    writeFileAtomically(path, "old");
    // A copy whose source is missing must fail without touching the file that stands at the
    // target.
    EXPECT_THROW(copyFileAtomically(machine.path("missing"), path), FileError);
    // Linux refuses every write to /dev/full for lack of space. The link sits under the temporary
    // name that the writer uses, so the write fails halfway as on a full disk.
    ASSERT_TRUE(QFile::link("/dev/full", path + ".partial"));
    EXPECT_THROW(writeFileAtomically(path, "new"), FileError);
    EXPECT_EQ(readFile(path), "old");
    // The temporary name must be gone too, and only the old file is left.
    EXPECT_EQ(filesIn(machine.root.path()), QStringList{"kept"});
    // The second argument is a limit in bytes, and "old" has three. A longer file is refused, not
    // cut short.
    EXPECT_THROW(readFile(path, 2), FileError);
}

TEST(Files, AFileThatTheSystemRefusesFailsInTheProgramsOwnWords) {
    const TestMachine machine;
    const QString missing = machine.path("missing");
    writeFileAtomically(machine.path("large"), "four");
    // Covers hashing, reading, copying and writing, each with a path or a size that cannot
    // succeed. The casts drop results that are of no use here.
    const std::function<void()> refusals[] = {
        [] { (void)sha256HexOfFile({}); },
        [&] { (void)sha256HexOfFile(missing); },
        [&] { (void)readFile(missing); },
        [&] { (void)readFile(machine.path("large"), 2); },
        [&] { copyFileAtomically(missing, machine.path("copy")); },
        [&] { writeFileAtomically(machine.path("no/such/folder/file"), "x"); },
    };
    for (const auto& refusal : refusals) {
        try {
            refusal();
            // Reached only if the call did not throw. The failure is recorded and the loop goes on
            // to the next case.
            ADD_FAILURE() << "no failure";
        } catch (const FileError& failure) {
            EXPECT_EQ(failure.message(), "파일을 읽거나 저장하지 못했습니다.");
        }
    }
}

// Another local user reads nothing of what the program keeps, whatever the umask; a copy that the member
// saves where they chose is as their other files there.
TEST(Files, WhatTheWriterMakesIsItsOwnersAloneWhateverTheUmask) {
    const TestMachine machine;
    // Under this umask plain calls would give 0755 for folders and 0644 for files, so the narrower
    // modes below can only come from the writer itself.
    const Umask open(022);
    const QString folder = machine.path("made/below");
    createFolder(folder);
    const QString standing = machine.path("standing");
    // Qt writes permissions as hexadecimal digits with one more for the owner in front, so 0x7755
    // is the usual mode 0755.
    ASSERT_TRUE(QDir().mkdir(standing, QFile::Permissions(0x7755)));
    // A folder that already stands keeps its mode here; `createPrivateFolder` at the end is the
    // call that narrows it.
    createFolder(standing);
    writeFileAtomically(folder + "/written", "bytes");
    copyFileAtomically(folder + "/written", folder + "/copied");
    writeAndFlush(folder + "/streamed", "bytes");
    // A file that stood under the temporary name does not hand its mode on.
    writeFileAtomically(machine.path("usual"), "bytes", FileReach::Usual);
    // Puts a file of mode 0644 where the next write keeps its temporary data. Reusing that file as
    // it is would carry 0644 over to the final name.
    ASSERT_TRUE(QFile::rename(machine.path("usual"), folder + "/replaced.partial"));
    writeFileAtomically(folder + "/replaced", "new");
    writeFileAtomically(machine.path("exported"), "bytes", FileReach::Usual);

    const std::pair<QString, int> modes[] = {{machine.path("made"), 0700},
                                             {folder, 0700},
                                             {standing, 0755},
                                             {folder + "/written", 0600},
                                             {folder + "/copied", 0600},
                                             {folder + "/streamed", 0600},
                                             {folder + "/replaced", 0600},
                                             {machine.path("exported"), 0644}};
    for (const auto& [path, mode] : modes)
        EXPECT_EQ(modeOf(path), mode) << path.toStdString();

    createPrivateFolder(standing);
    EXPECT_EQ(modeOf(standing), 0700);
}

TEST(Files, NarrowingTakesEveryWideModeBelowAFolderButFollowsNoLink) {
    const TestMachine machine;
    const Umask open(022);
    const QString root = machine.path("account");
    const QString outside = machine.path("outside");
    // Made with plain Qt calls, not the program's own writers, so that folders and files start out
    // with wide modes.
    ASSERT_TRUE(QDir().mkpath(root + "/guides"));
    for (const QString& file : {root + "/state.json", root + "/guides/seen", outside}) {
        QFile made(file);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    }
    // All rights for everyone. Narrowing takes those of group and others and leaves the owner's,
    // so this file ends at 0700 and the one without an execute bit at 0600.
    ASSERT_TRUE(QFile::setPermissions(root + "/guides/seen", QFile::Permissions(0x7777)));
    // Changing the mode through this link would alter a file outside the folder; it must keep its
    // 0644.
    ASSERT_TRUE(QFile::link(outside, root + "/link"));

    narrowToOwner(root);
    const std::pair<QString, int> modes[] = {{root, 0700},
                                             {root + "/guides", 0700},
                                             {root + "/state.json", 0600},
                                             {root + "/guides/seen", 0700},
                                             {outside, 0644}};
    for (const auto& [path, mode] : modes)
        EXPECT_EQ(modeOf(path), mode) << path.toStdString();
}

// What a write or a download left when its program ended goes; what one under way holds stays, and so does
// all that is no partial file.
TEST(Files, TheSweepTakesEveryPartialFileThatNoWriteHolds) {
    const TestMachine machine;
    const QString root = machine.path("account");
    const QString outside = machine.path("elsewhere.partial");
    // Each name ends in ".part" or ".partial", whatever stands before it, and the last lies in a
    // folder below the root.
    const QStringList left = {"state-1767000000000000-0.partial",
                              "drama-5-cam1.img.part",
                              "orbit-preview-a-b.png.part",
                              "cloud-7-c.partial",
                              "cloud-7-c.partial.part",
                              "template-photo-d.png.partial",
                              "selection-generation-e.png.partial",
                              "quick-f-g.png.part",
                              "basic-guides-v1/home.seen.partial"};
    // Near misses: "notes.parts" only resembles the ending, and the others have different endings.
    // "held.partial" does match and is spared by its claim alone.
    const QStringList kept = {"state-1767000000000000-0.json", "selection-generation-f.png", "notes.parts",
                              "temporary-result-v1-h.pending", "held.partial"};
    createFolder(root + "/basic-guides-v1");
    for (const QString& path : left + kept)
        writeFileAtomically(root + "/" + path, "x");
    writeFileAtomically(outside, "x");
    // This link has a partial name and goes itself, while the file it points to stays.
    ASSERT_TRUE(QFile::link(outside, root + "/link.partial"));
    // Leads back to the root. A sweep that followed it would go round in a circle; the ending of
    // its name does not match, so the link stays.
    ASSERT_TRUE(QFile::link(machine.path("account"), root + "/basic-guides-v1/up.partial.d"));

    const auto remaining = [&] {
        QStringList found;
        // Without the flag for following links, the listing shows a linked folder but does not
        // enter it.
        for (QDirIterator entries(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                  QDirIterator::Subdirectories);
             entries.hasNext();)
            found << QDir(root).relativeFilePath(entries.next());
        found.sort();
        return found;
    };
    {
        const PartialClaim held(root + "/held.partial");
        // A second claim on the same file, spelled another way. Both may stand at once, and
        // neither spelling may lead the sweep to take the file.
        const PartialClaim again(root + "/basic-guides-v1/../held.partial");
        // The one more is the link, which is not in the list of leftovers.
        EXPECT_EQ(sweepPartialFiles(root), left.size() + 1);
    }
    // The listing also has folders, so the guide folder and the link to the root are added to the
    // files that stay.
    QStringList expected = kept + QStringList{"basic-guides-v1", "basic-guides-v1/up.partial.d"};
    expected.sort();
    EXPECT_EQ(remaining(), expected);
    EXPECT_TRUE(QFile::exists(outside));
    // The claims have ended.
    EXPECT_EQ(sweepPartialFiles(root), 1);
    EXPECT_FALSE(QFile::exists(root + "/held.partial"));
}

// A screen's folder stays while its program runs, this one or another, and goes once none does.
TEST(Files, TheSweepTakesTheScreenFoldersOfProgramsThatAreGone) {
    const TestMachine machine;
    const QString temporary = machine.path("temporary");
    // Makes the folder of this program, whose lock is held from here on; its name is a full path,
    // unlike the names below.
    const QString own = newScreenFolder(temporary);
    // Another copy of the program, which runs and holds its lock.
    QLockFile running(temporary + "/screen-0123456789abcdef.lock");
    // Zero means that the lock never grows stale by age, so only its release or the end of its
    // process frees it.
    running.setStaleLockTime(0);
    ASSERT_TRUE(running.tryLock(0));
    const QString outside = machine.path("elsewhere");
    // Leftovers of two programs, and one name without a second part. No running program holds a
    // lock for any of them.
    const QStringList gone = {"screen-fedcba9876543210-0123456789abcdef", "screen-fedcba9876543210-1",
                              "screen-00112233445566778899aabbccddeeff", "screen-aaaaaaaaaaaaaaaa-1"};
    // The second folder shares the part after "screen-" with the lock taken above, which is what
    // ties a folder to its program.
    const QStringList kept = {own, temporary + "/screen-0123456789abcdef-0011223344556677"};
    for (const QString& folder : kept + gone) {
        // An absolute path comes back from this call unchanged, so full paths and bare names can
        // share the loop. The inner folder and file show that whole trees are removed.
        createFolder(QDir(temporary).absoluteFilePath(folder) + "/inner");
        writeFileAtomically(QDir(temporary).absoluteFilePath(folder) + "/inner/picked.jpg", "x");
    }
    createFolder(outside);
    writeFileAtomically(outside + "/photo.jpg", "x");
    // Named like a folder of the gone program but leading elsewhere. Deleting through it would
    // destroy the photo outside.
    ASSERT_TRUE(QFile::link(outside, temporary + "/screen-fedcba9876543210-link"));
    writeFileAtomically(temporary + "/starvale-video-1.mp4", "x");
    // What a start that was killed while it took a gone program's lock over leaves.
    writeFileAtomically(temporary + "/screen-fedcba9876543210.lock.rmlock", "");
    // And a program killed while it wrote its lock, which names no process.
    writeFileAtomically(temporary + "/screen-aaaaaaaaaaaaaaaa.lock", "");

    // Counts folders only; the leftover lock files are cleared as well but do not add to the
    // number.
    EXPECT_EQ(sweepScreenFolders(temporary), gone.size());
    for (const QString& folder : gone)
        EXPECT_FALSE(QFileInfo::exists(temporary + "/" + folder)) << folder.toStdString();
    for (const QString& folder : kept)
        EXPECT_TRUE(QFileInfo::exists(folder + "/inner/picked.jpg")) << folder.toStdString();
    EXPECT_TRUE(QFileInfo::exists(outside + "/photo.jpg"));
    EXPECT_TRUE(QFileInfo::exists(temporary + "/starvale-video-1.mp4"));
    // To judge a program gone the sweep has to deal with its lock, and it must leave neither that
    // lock nor the helper file beside it.
    EXPECT_FALSE(QFileInfo::exists(temporary + "/screen-fedcba9876543210.lock"));
    EXPECT_FALSE(QFileInfo::exists(temporary + "/screen-fedcba9876543210.lock.rmlock"));
    EXPECT_FALSE(QFileInfo::exists(temporary + "/screen-aaaaaaaaaaaaaaaa.lock"));
    EXPECT_TRUE(QFileInfo::exists(temporary + "/screen-0123456789abcdef.lock"));
    // The first two parts of a folder's name, joined by the dash, are the name of its lock:
    // "screen-a-b" belongs to "screen-a.lock".
    EXPECT_EQ(modeOf(temporary + "/" + QFileInfo(own).fileName().section('-', 0, 1) + ".lock"), 0600);

    // The other copy has ended.
    running.unlock();
    // Only the lock had protected the other program's folder. The own folder stays through this
    // sweep too, as its program still runs.
    EXPECT_EQ(sweepScreenFolders(temporary), 1);
    EXPECT_FALSE(QFileInfo::exists(kept[1]));
    EXPECT_TRUE(QFileInfo::exists(own));
}

TEST(Settings, AreOptionalButNeverMisread) {
    const TestMachine machine;
    // A folder without a settings file is no error and gives the empty defaults.
    EXPECT_EQ(Settings::load(machine.root.path()).baseUrl, "");

    const QString path = machine.path("settings.json");
    writeFileAtomically(path, R"({"baseUrl": "https://a", "caFile": "ca.pem", "sites": {"x": "https://x"}})");
    const Settings settings = Settings::load(machine.root.path());
    EXPECT_EQ(settings.baseUrl, "https://a");
    // A relative certificate path is taken from the folder of the settings file, not from the
    // current directory.
    EXPECT_EQ(settings.caFile, machine.path("ca.pem"));
    EXPECT_EQ(settings.sites["x"], "https://x");

    // Pairs a text with the reason its error must give. A wrong type is refused, not converted,
    // and an origin allows neither plain http, even on the local machine, nor a path. The last
    // text has 200,001 keys, above the cap of the JSON reader, and so is reported as invalid JSON.
    const std::pair<std::string, const char*> malformed[] = {
        {"{", "it is not valid JSON"},
        {"[]", "it must hold a JSON object"},
        {R"({"adminEditPassword": 1234})", "\"adminEditPassword\" must be a text"},
        {R"({"firebase": "x"})", "\"firebase\" must be an object"},
        {R"({"baseUrl": "http://a"})", "\"baseUrl\" must be an https origin"},
        {R"({"baseUrl": "https://a/v1"})", "\"baseUrl\" must be an https origin"},
        {R"({"firebase": {"identityUrl": "http://127.0.0.1:8"}})",
         "\"firebase.identityUrl\" must be an https origin"},
        {R"({"firebase": {"tokenUrl": "http://127.0.0.1:8"}})",
         "\"firebase.tokenUrl\" must be an https origin"},
        {R"({"google": {"authUrl": "http://accounts.test"}})", "\"google.authUrl\" must be an https origin"},
        {R"({"google": {"tokenUrl": "ftp://tokens.test"}})", "\"google.tokenUrl\" must be an https origin"},
        {R"({"fileStore": {"url": "http://files.test"}})", "\"fileStore.url\" must be an https origin"},
        {"{\"sites\": " + objectOfKeys(200'000).toStdString() + "}", "it is not valid JSON"}};
    for (const auto& [text, reason] : malformed) {
        writeFileAtomically(path, QByteArray::fromStdString(text));
        // The whole message is compared, so it must begin with the path of the file and then name
        // the key at fault.
        EXPECT_THAT([&] { Settings::fromFile(path); },
                    testing::ThrowsMessage<FormatError>(path.toStdString() + ": " + reason));
    }
}

TEST(Settings, ALongListOfSitesIsReadInLinearTime) {
    const TestMachine machine;
    // The sites s0 to s99998 and "last" make 100,000 entries, just within the cap, so the text
    // must be accepted.
    QByteArray sites = "{";
    for (int site = 0; site < 99'999; ++site)
        sites += "\"s" + QByteArray::number(site) + "\":\"https://s" + QByteArray::number(site) + "\",";
    sites += "\"last\":\"https://last\"}";
    const QString path = machine.path("settings.json");
    writeFileAtomically(path, "{\"sites\": " + sites + "}");
    Settings settings;
    // The measured time covers reading, parsing and copying the sites into the settings, so a slow
    // step in any of them shows.
    EXPECT_LT(processorTimeOf([&] { settings = Settings::fromFile(path); }), 5s);
    EXPECT_EQ(settings.sites.size(), 100'000);
    EXPECT_EQ(settings.sites["s99998"], "https://s99998");
}

} // namespace
} // namespace sv::test
