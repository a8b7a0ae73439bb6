/*
 * Exercises the HTTP client and the writer behind its downloads against a sandbox server, chiefly
 * for what reaches the server and what stays on disk. The fixture routes a ten-byte answer and
 * gives tests a download folder, and one helper leaves a download stalled halfway so that a test
 * can look at the folder, move the clock, cancel it or start another. Stalled answers go on once
 * the sandbox is released, and time limits are tested by advancing the fixture's clock rather than
 * by waiting. Downloads collect in a ".part" file beside the target, so folder listings tell a
 * running download from a finished or failed one.
 */
#include "base/files.h"
#include "base/http/file_writer.h"
#include "base/partial_files.h"
#include "support/basics/planted_pipe.h"
#include "support/basics/sandbox_fixture.h"

#include <QFileInfo>
#include <QTcpServer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <semaphore>
#include <thread>

namespace sv::test {
namespace {

using sandbox::Response;

// The member initializers run before the constructor's body, so the folder's path is set when the
// body creates it. `target` is built from `folder` and must stay declared after it.
struct Http : SandboxTest {
    Http() {
        const auto serve = [](sandbox::World&, const sandbox::Request&) {
            return Response::bytes("0123456789", "a/b");
        };
        sandbox.route("GET", "/file", serve, sandbox::Access::open);
        sandbox.route("PATCH", "/things/{id}", serve, sandbox::Access::open);
        createFolder(folder);
    }

    /// Starts a download whose second half does not come, and waits for the first.
    Task<> stalledDownload(HttpRequest request) {
        sandbox.inject("/file", Fault::stall());
        // A test may stall several downloads in turn. Without the reset, the 5 left by the one
        // before would satisfy the wait below too early.
        received = 0;
        request.url = sandbox.url("/file");
        request.onProgress = [this](qint64 bytes) { received = bytes; };
        auto download = http().download(request, target);
        // Half of the ten bytes is 5. A caller therefore starts with part of the body received and
        // an answer held at the server.
        EXPECT_TRUE(waitUntil([&] { return received == 5 && sandbox.waiting() > 0; }));
        return download;
    }

    /// Serves `bytes` random bytes at `path`.
    std::string serveLarge(const char* path, std::size_t bytes) {
        std::string large(bytes, 0);
        // The generator has its default seed, so each run serves the same bytes. Their variety
        // makes a lost, repeated or misplaced chunk show when the file is compared with the
        // returned copy.
        std::ranges::generate(large, std::minstd_rand());
        sandbox.route(
            "GET", path,
            [large](sandbox::World&, const sandbox::Request&) { return Response::bytes(large, "a/b"); },
            sandbox::Access::open);
        return large;
    }

    const QString folder = machine.path("downloads");
    const QString target = folder + "/file";
    qint64 received = 0;
};

TEST_F(Http, AnIdStaysOneSegmentOfThePath) {
    const auto patch = [&](const QString& id) {
        return http().send({.method = "PATCH",
                            .url = withPath(sandbox.url("/"), "/things/" + pathSegment(id)),
                            .headers = {{"X-Note", "hello"}},
                            .body = "body"});
    };
    // Unescaped, these would climb a folder, split into segments, query and fragment, or be
    // decoded to "..". The capture must equal the id as given, so "%2E%2E" has to arrive as those
    // six characters.
    for (const char* id : {"../admin", "a/b?c#d", "%2E%2E", "한 글"}) {
        EXPECT_EQ(await(patch(id)).body, "0123456789");
        EXPECT_EQ(sandbox.requests().back().captures, std::vector<std::string>{id});
    }
    EXPECT_EQ(sandbox.requests().back().header("x-note"), "hello");
    EXPECT_EQ(sandbox.requests().back().body, "body");

    // Escaping cannot help here: an empty id leaves no segment, and URL parsers treat dots as path
    // steps even when percent-encoded. The count stays at the 4 requests of the loop above, so
    // none of these was sent.
    for (const char* id : {"", ".", ".."})
        EXPECT_THROW(await(patch(id)), TransportError) << id;
    EXPECT_EQ(sandbox.requests().size(), 4u);
}

TEST_F(Http, RefusesToSendInTheClearOrWithAForgedHeader) {
    EXPECT_THROW(await(http().send({.url = QUrl("http://example.test/")})), TransportError);
    EXPECT_THROW(await(http().send({.url = QUrl("file:///etc/hosts")})), TransportError);
    // The line break inside the value would end the header and begin a second one, "c: d". The
    // address is one that the sandbox serves, so the empty request list below shows that the
    // header alone stops it.
    EXPECT_THROW(await(http().send({.url = sandbox.url("/file"), .headers = {{"a", "b\r\nc: d"}}})),
                 TransportError);
    EXPECT_TRUE(sandbox.requests().empty());
}

// Another local user may be the one listening on a loopback port that a setting names.
TEST_F(Http, SendsNoBodyOrCredentialsOverPlainHttp) {
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    const QUrl plain(
        QString("http://127.0.0.1:%1/v1/accounts:signInWithPassword").arg(listener.serverPort()));
    const HttpRequest secrets[] = {
        {.method = "POST", .url = plain, .body = R"({"email":"a@b.c","password":"secret"})"},
        {.method = "POST", .url = plain},
        {.url = plain, .headers = {{"Authorization", "Bearer token"}}},
        {.url = plain, .headers = {{"cookie", "session=1"}}},
        {.method = "PUT", .url = plain, .body = "photo"},
    };
    for (HttpRequest request : secrets) {
        request.limits.total = std::chrono::seconds(2);
        EXPECT_THROW(await(http().send(request)), TransportError) << request.method.toStdString();
    }
    // The listener learns of a connection through the event loop. Without this turn the check
    // below could pass merely because nobody had looked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(listener.hasPendingConnections());
}

TEST_F(Http, ATargetIsDownloadedOnceAndAppearsOnlyWhenComplete) {
    auto first = stalledDownload({});
    // The first download still runs, so this one has to join it: one request in the end, and both
    // tasks finish.
    auto second = http().download({.url = sandbox.url("/file")}, target);
    EXPECT_EQ(filesIn(folder), QStringList{"file.part"});

    sandbox.release();
    await(std::move(first));
    await(std::move(second));
    EXPECT_EQ(filesIn(folder), QStringList{"file"});
    EXPECT_EQ(readFile(target), "0123456789");
    EXPECT_EQ(sandbox.requests().size(), 1u);
}

// A pipe that nobody reads under the download's temporary name is neither waited on nor kept.
TEST_F(Http, ADownloadGoesOnOverAPipeUnderItsPartName) {
    plantPipe(target + ".part");
    EXPECT_TRUE(endsWithoutWaitingOn(target + ".part", [&] {
        EXPECT_NO_THROW(await(http().download({.url = sandbox.url("/file")}, target)));
    }));
    EXPECT_EQ(readFile(target), "0123456789");
}

// The sweep of a session that opens meanwhile leaves a running download alone, and no other local user reads
// what arrives.
TEST_F(Http, ARunningDownloadHoldsItsPartAndWhatArrivesIsItsOwnersAlone) {
    // Under this mask a file created with the usual mode would be 0644, readable by everybody. The
    // 0600 seen below must therefore come from the download itself, and it has to survive the move
    // to the final name.
    const Umask open(022);
    writeFileAtomically(folder + "/left.part", "x");
    auto download = stalledDownload({});
    EXPECT_EQ(sweepPartialFiles(folder), 1);
    EXPECT_EQ(filesIn(folder), QStringList{"file.part"});
    EXPECT_EQ(modeOf(target + ".part"), 0600);
    sandbox.release();
    await(std::move(download));
    EXPECT_EQ(modeOf(target), 0600);
}

TEST_F(Http, ABusyWindowNeitherHoldsUpADownloadNorKeepsItInMemory) {
    const std::string large = serveLarge("/large", 12 << 20);
    // The window is busy from the first chunk on, until the whole body lies in the file.
    bool onDisk = false;
    // Blocks the thread that reports progress until the ".part" file has its full size. If writing
    // needed that thread, the size would never be reached; the deadline then ends the wait and
    // `onDisk` stays false.
    const auto busy = [&](qint64) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!onDisk && std::chrono::steady_clock::now() < deadline) {
            onDisk = QFileInfo(target + ".part").size() == qint64(large.size());
            std::this_thread::sleep_for(10ms);
        }
    };

    await(http().download({.url = sandbox.url("/large"), .onProgress = busy}, target));
    EXPECT_TRUE(onDisk);
    // Compared inside EXPECT_TRUE so that a mismatch does not print 12 MiB twice.
    EXPECT_TRUE(readFile(target).toStdString() == large);
}

TEST_F(Http, ADiskThatFallsBehindHoldsUpOnlyItsOwnDownload) {
    const std::string large = serveLarge("/large", 8 << 20);
    // A pipe in place of the file is a disk that takes nothing until it is released. Its own thread reads
    // it, so that a failure, which waits for the writes, cannot hang the test.
    const QByteArray part = QFile::encodeName(target + ".part");
    ASSERT_EQ(::mkfifo(part.constData(), 0600), 0);
    // A blocking open would wait for a writer that does not exist yet. The flag is cleared right
    // after, so that the reader's `read` waits for data instead of failing while the pipe is
    // empty.
    const int disk = ::open(part.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(disk, 0);
    ::fcntl(disk, F_SETFL, 0);
    std::binary_semaphore release(0);
    std::string written;
    // Declared after `release` and `written`, so on an early exit the thread is joined while both
    // still exist.
    std::jthread reader([&] {
        (void)release.try_acquire_for(120s);
        char buffer[1 << 16];
        for (ssize_t size; (size = ::read(disk, buffer, sizeof buffer)) > 0;)
            written.append(buffer, size_t(size));
        ::close(disk);
    });

    auto download = http().download({.url = sandbox.url("/large"),
                                     .limits = {.silence = 9s},
                                     .onProgress = [this](qint64 bytes) { received = bytes; }},
                                    target);
    // 2 MiB is far more than a pipe holds by default, so progress counts bytes that have arrived
    // and not yet been written.
    EXPECT_TRUE(waitUntil([&] { return received >= 2 << 20; }));
    auto other = http().send({.url = sandbox.url("/file")});
    // While the disk still takes nothing.
    EXPECT_TRUE(waitUntil([&] { return other.isReady(); }));
    // The server does not stall meanwhile, so the silence does not count.
    for (int round = 0; round < 3; ++round) {
        // The condition is never true; the call just gives pending work 20 ms before each step of
        // the clock. Three steps of 5 s make 15 s, well past the 9 s silence limit.
        EXPECT_FALSE(waitUntil([] { return false; }, 20ms));
        clock().advance(5s);
    }
    EXPECT_FALSE(download.isReady());

    release.release();
    EXPECT_EQ(await(std::move(other)).body, "0123456789");
    // Only a pipe cannot be flushed to disk.
    EXPECT_THROW(await(std::move(download)), FileError);
    // The thread appends to `written` until the pipe's write end is closed, so it must end before
    // the comparison.
    reader.join();
    EXPECT_TRUE(written == large) << written.size() << " bytes of " << large.size();
    EXPECT_TRUE(filesIn(folder).isEmpty());
}

// The device refuses every write for lack of space. The first `write` still returns true, so the
// failure surfaces in `finish`, and it must persist for the write after that.
TEST(FileWriter, AFullDiskFailsTheFinishAndEveryLaterWrite) {
    QFile full("/dev/full");
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        GTEST_SKIP() << "This system has no full device.";
    FileWriter writer(full);
    EXPECT_TRUE(writer.write("abc", 3));
    EXPECT_THROW(writer.finish(), FileError);
    EXPECT_THROW((void)writer.write("d", 1), FileError);
}

// One limit is set per round, so the timeout belongs to that limit. At 8.999 s the download still
// runs, and at 9 s it ends and its partial file is gone.
TEST_F(Http, EachLimitEndsAStalledDownloadAtItsTime) {
    for (const HttpLimits& limits :
         {HttpLimits{.body = 9s}, HttpLimits{.silence = 9s}, HttpLimits{.total = 9s}}) {
        auto download = stalledDownload({.limits = limits});
        clock().advance(9s - 1ms);
        EXPECT_FALSE(download.isReady());
        clock().advance(1ms);
        EXPECT_THROW(await(std::move(download)), TimeoutError);
        EXPECT_TRUE(filesIn(folder).isEmpty());
        sandbox.release();
    }
}

TEST_F(Http, AFailedDownloadLeavesTheOldFileAndNothingElse) {
    writeFileAtomically(target, "old");
    const QUrl file = sandbox.url("/file");

    std::stop_source stop;
    auto stopped = stalledDownload({.stop = stop.get_token()});
    stop.request_stop();
    EXPECT_THROW(await(std::move(stopped)), Cancelled);

    sandbox.inject("/file", Fault::cutBody());
    EXPECT_THROW(await(http().download({.url = file}, target)), NetworkError);
    // Nine bytes is one less than the body. The later limit of 10 fits it exactly, so there the
    // failure comes from the check passed in, which runs before the old file is replaced.
    EXPECT_THROW(await(http().download({.url = file, .limits = {.bytes = 9}}, target)), TooLargeError);
    EXPECT_EQ(failureOf<HttpError>(http().download({.url = sandbox.url("/absent")}, target)), "HTTP 404");
    const auto refuse = [](const QString&, qint64) { throw FormatError("digest"); };
    EXPECT_EQ(failureOf(http().download({.url = file, .limits = {.bytes = 10}}, target, refuse)), "digest");

    EXPECT_EQ(filesIn(folder), QStringList{"file"});
    EXPECT_EQ(readFile(target), "old");
}

} // namespace
} // namespace sv::test
