#include "base/digest.h"
#include "base/files.h"
#include "base/json.h"
#include "base/settings.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

#include <QElapsedTimer>

namespace sv::test {
namespace {

TEST(Json, RefusesWhatCouldHurtLater) {
    for (const QByteArray& text : {QByteArray(200'000, '[') + QByteArray(200'000, ']'),
                                   QByteArray("\"\xff\""), QByteArray("{} x"), QByteArray()})
        EXPECT_FALSE(parseJson(text)) << text.left(20).toStdString();
    EXPECT_TRUE(parseJson("[\"\\\"" + QByteArray(1000, '[') + "\"]"));
    EXPECT_THROW(encodeJson(Json{{"a", std::nan("")}}), FormatError);
}

QByteArray objectOfKeys(int count, const QByteArray& last = {}) {
    QByteArray text = "{";
    for (int key = 0; key < count; ++key)
        text += '"' + QByteArray::number(key) + "\":" + QByteArray::number(key) + ',';
    return text + (last.isEmpty() ? "\"end\":0}" : last + '}');
}

// The map keeps the order of its keys, so a careless build of one is quadratic in them.
TEST(Json, AnObjectOfManyKeysIsReadInLinearTimeUpToItsCap) {
    QElapsedTimer timer;
    timer.start();
    const std::optional<Json> large = parseJson(objectOfKeys(99'999));
    ASSERT_TRUE(large);
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_EQ(large->size(), 100'000u);
    EXPECT_EQ(large->items().begin().key(), "0");
    EXPECT_FALSE(parseJson(objectOfKeys(100'000)));
    EXPECT_FALSE(parseJson("[" + objectOfKeys(10) + "," + objectOfKeys(100'000) + "]"));

    // A repeated key keeps its place and takes the later value, in an indexed object too.
    const Json indexed = *parseJson(objectOfKeys(40, "\"7\":\"again\""));
    EXPECT_EQ(indexed.size(), 40u);
    EXPECT_EQ(indexed["7"], "again");
    EXPECT_EQ(std::next(indexed.items().begin(), 7).key(), "7");
    const Json small = *parseJson(R"({"a": 1, "b": [{"c": 2}, {"c": 3}], "a": {"d": null}})");
    EXPECT_EQ(encodeJson(small), R"({"a":{"d":null},"b":[{"c":2},{"c":3}]})");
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

    const std::pair<std::string, const char*> malformed[] = {
        {"{", "it is not valid JSON"},
        {"[]", "it must hold a JSON object"},
        {R"({"adminEditPassword": 1234})", "\"adminEditPassword\" must be a text"},
        {R"({"firebase": "x"})", "\"firebase\" must be an object"},
        {R"({"baseUrl": "http://a"})", "\"baseUrl\" must be an https origin"},
        {R"({"baseUrl": "https://a/v1"})", "\"baseUrl\" must be an https origin"},
        {"{\"sites\": " + objectOfKeys(200'000).toStdString() + "}", "it is not valid JSON"}};
    for (const auto& [text, reason] : malformed) {
        writeFileAtomically(path, QByteArray::fromStdString(text));
        EXPECT_THAT([&] { Settings::fromFile(path); },
                    testing::ThrowsMessage<FormatError>(path.toStdString() + ": " + reason));
    }
}

} // namespace
} // namespace sv::test
