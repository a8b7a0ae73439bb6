#include "base/digest.h"
#include "base/files.h"
#include "base/json.h"
#include "base/settings.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

namespace sv::test {
namespace {

TEST(Json, RefusesWhatCouldHurtLater) {
    for (const QByteArray& text : {QByteArray(200'000, '[') + QByteArray(200'000, ']'),
                                   QByteArray("\"\xff\""), QByteArray("{} x"), QByteArray()})
        EXPECT_FALSE(parseJson(text)) << text.left(20).toStdString();
    EXPECT_TRUE(parseJson("[\"\\\"" + QByteArray(1000, '[') + "\"]"));
    EXPECT_THROW(encodeJson(Json{{"a", std::nan("")}}), FormatError);
}

TEST(Files, AFailedWriteKeepsWhatWasThereAndLeavesNothingBehind) {
    const TestMachine machine;
    const QString path = machine.path("kept");
    writeFileAtomically(path, "old");
    EXPECT_THROW(copyFileAtomically(machine.path("missing"), path), FileError);
    ASSERT_TRUE(QFile::link("/dev/full", path + ".partial"));
    EXPECT_THROW(writeFileAtomically(path, "new"), FileError);
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(filesIn(machine.root.path()), QStringList{"kept"});
    EXPECT_THROW(readFile(path, 2), FileError);
}

TEST(Settings, AreOptionalButNeverMisread) {
    const TestMachine machine;
    EXPECT_EQ(Settings::load(machine.root.path()).baseUrl, "");

    const QString path = machine.path("settings.json");
    writeFileAtomically(path, R"({"baseUrl": "https://a", "caFile": "ca.pem", "sites": {"x": "https://x"}})");
    const Settings settings = Settings::load(machine.root.path());
    EXPECT_EQ(settings.baseUrl, "https://a");
    EXPECT_EQ(settings.caFile, machine.path("ca.pem"));
    EXPECT_EQ(settings.sites["x"], "https://x");

    const std::pair<const char*, const char*> malformed[] = {
        {"{", "it is not valid JSON"},
        {"[]", "it must hold a JSON object"},
        {R"({"adminEditPassword": 1234})", "\"adminEditPassword\" must be a text"},
        {R"({"firebase": "x"})", "\"firebase\" must be an object"}};
    for (const auto& [text, reason] : malformed) {
        writeFileAtomically(path, text);
        EXPECT_THAT([&] { Settings::fromFile(path); },
                    testing::ThrowsMessage<FormatError>(path.toStdString() + ": " + reason));
    }
}

} // namespace
} // namespace sv::test
