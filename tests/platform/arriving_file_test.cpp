/*
 * Checks reading a file while it is still being written. The fixture plays the writer: it appends
 * to a .part file and reports its size to a shared Arrival, from which ArrivingFile learns how far
 * it may read and when the end has come.
 */
#include "base/files.h"
#include "platform/player/arriving_file.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

#include <QFile>

#include <atomic>
#include <thread>

namespace sv::test {
namespace {

class Arriving : public testing::Test {
protected:
    Arriving() { part.open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    // The file is unbuffered and written before the new size is announced, so a reader that is
    // told of bytes finds them on disk.
    void arrive(const QByteArray& bytes) {
        part.write(bytes);
        arrival->grow(part.size());
    }
    void finish(const QString& failure = {}) {
        // Closed and renamed before the end is announced, so a reader that reacts to it finds the
        // target in place. After a failure the .part name stays.
        part.close();
        if (failure.isEmpty())
            QFile::rename(part.fileName(), target);
        arrival->end(failure);
    }

    TestMachine machine;
    const QString target = machine.path("video.mp4");
    QFile part{target + ".part"};
    std::shared_ptr<Arrival> arrival = std::make_shared<Arrival>(target + ".part", target);
    ArrivingFile file{arrival};
};

TEST_F(Arriving, OnItsOwnThreadAReadTakesWhatIsThereAndTheEndComesWithTheWholeFile) {
    char buffer[8];
    // Zero means nothing yet; -1 comes only after the last byte.
    EXPECT_EQ(file.read(buffer, 8), 0);
    EXPECT_FALSE(file.atEnd());

    int told = 0;
    QObject::connect(&file, &QIODevice::readyRead, [&] { ++told; });
    arrive("abcde");
    ASSERT_EVENTUALLY(told == 1);
    EXPECT_EQ(file.bytesAvailable(), 5);
    EXPECT_EQ(file.read(buffer, 3), 3);
    EXPECT_EQ(file.bytesAvailable(), 2);

    arrive("fgh");
    finish();
    EXPECT_EQ(file.read(buffer, 8), 5);
    EXPECT_EQ(QByteArray(buffer, 5), "defgh");
    EXPECT_TRUE(file.atEnd());
    EXPECT_EQ(file.read(buffer, 8), -1);

    // A reader that comes later finds the file under its own name.
    ArrivingFile later(arrival);
    EXPECT_EQ(later.readAll(), "abcdefgh");
}

TEST_F(Arriving, AnotherThreadWaitsForBytesAndAFailureEndsItEarly) {
    QByteArray got;
    std::atomic<qint64> count = 0;
    std::thread reader([&] {
        char buffer[4];
        // The loop stops at the first read that returns no bytes, so the thread ends once the
        // failure is announced.
        for (qint64 size; (size = file.read(buffer, 4)) > 0; count += size)
            got.append(buffer, size);
    });
    arrive("first ");
    ASSERT_EVENTUALLY(count == 6);
    arrive("second");
    ASSERT_EVENTUALLY(count == 12);
    finish("HTTP 500");
    reader.join();
    EXPECT_EQ(got, "first second");
    EXPECT_TRUE(file.atEnd());
}

} // namespace
} // namespace sv::test
