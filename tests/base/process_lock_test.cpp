/*
 * Checks that a folder's lock is taken when nobody holds it, refused while another lock or process
 * does, and free again after its holder ends. A table of cases readies a folder on a fresh test
 * machine, and one loop runs the same attempt on each. The pointer that a case returns keeps its
 * holder alive through the attempt. Listings from before and after show that the attempt leaves
 * the folder's contents as they were.
 */
#include "base/errors.h"
#include "base/files.h"
#include "base/process_lock.h"
#include "support/basics/planted_pipe.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace sv::test {
namespace {

/// Another process that locks the folder at `path` until it is killed, as a running copy of the program does.
class Holder {
public:
    // The shell prints its line after flock has succeeded, as && stops the chain at the first
    // failure. The last exec turns the shell itself into sleep, which inherits descriptor 9; a
    // child sleep would keep the lock after the shell was killed.
    explicit Holder(const QString& path) {
        // One process, which holds the lock on a descriptor of its own.
        process_.start("sh",
                       {"-c", R"(exec 9<"$0" && flock --exclusive 9 && echo held && exec sleep 600)", path});
        // Without this wait, the attempt could come before the lock and find the folder free.
        EXPECT_TRUE(waitUntil([&] { return process_.canReadLine(); }));
    }
    ~Holder() { kill(); }
    // Waits for the end, since the kernel drops the lock when the last descriptor on it closes.
    // The destructor calls this again after an explicit kill, when no process is left to end.
    void kill() {
        process_.kill();
        process_.waitForFinished();
    }

private:
    QProcess process_;
};

using Outcome = ProcessLock::Outcome;

struct LockCase {
    const char* name;
    /// Readies the folder to lock and gives what must outlive the attempt.
    std::function<std::shared_ptr<void>(const TestMachine&)> before;
    Outcome outcome;
};

const QString folderName = "folder";

const LockCase cases[] = {
    {"free", [](const TestMachine&) { return nullptr; }, Outcome::Taken},
    {"held by another lock of this process",
     [](const TestMachine& machine) {
         // The shared pointer takes over the unique pointer's deleter, so the lock is destroyed as
         // a ProcessLock although its type is void here.
         return std::shared_ptr<void>(ProcessLock::tryTake(machine.path(folderName)).lock);
     },
     Outcome::Held},
    {"held by another process",
     [](const TestMachine& machine) { return std::make_shared<Holder>(machine.path(folderName)); },
     Outcome::Held},
    {"held by another process that was killed",
     [](const TestMachine& machine) {
         Holder(machine.path(folderName)).kill();
         return nullptr;
     },
     Outcome::Taken},
    // What an earlier lock file's name stands for is neither opened nor changed.
    {"a pipe, a read-only file and a hard link inside",
     [](const TestMachine& machine) {
         plantPipe(machine.path(folderName + "/pipe"));
         writeFileAtomically(machine.path(folderName + "/read-only"), "");
         QFile::setPermissions(machine.path(folderName + "/read-only"), QFile::ReadOwner);
         // Lies outside the folder with a second name inside it, so a chmod through running.lock
         // would show here as well.
         writeFileAtomically(machine.path("elsewhere"), "kept");
         ::chmod(QFile::encodeName(machine.path("elsewhere")).constData(), 0644);
         ::link(QFile::encodeName(machine.path("elsewhere")).constData(),
                QFile::encodeName(machine.path(folderName + "/running.lock")).constData());
         return nullptr;
     },
     Outcome::Taken},
};

// Sorted by name, so that two listings of an unchanged folder are equal; QDir::System brings in
// the pipe.
QStringList contentsOf(const QString& folder) {
    QStringList contents;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(
             QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
        contents << entry.fileName() + " " + QString::number(entry.permissions(), 8) + " " +
                        QString::number(entry.size());
    return contents;
}

TEST(ProcessLock, IsTakenOnlyWhereNoRunningProcessHoldsIt) {
    for (const LockCase& row : cases) {
        SCOPED_TRACE(row.name);
        const TestMachine machine;
        createFolder(machine.path(folderName));
        const std::shared_ptr<void> kept = row.before(machine);
        const QStringList before = contentsOf(machine.path(folderName));
        const QFile::Permissions elsewhere = QFileInfo(machine.path("elsewhere")).permissions();
        // Outlives the attempt, so the folder is listed below while the lock is still held.
        std::unique_ptr<ProcessLock> lock;
        ASSERT_TRUE(endsWithoutWaitingOn(machine.path(folderName + "/pipe"), [&] {
            ProcessLock::Attempt attempt = ProcessLock::tryTake(machine.path(folderName));
            EXPECT_EQ(attempt.outcome, row.outcome);
            EXPECT_EQ(attempt.lock != nullptr, row.outcome == Outcome::Taken);
            lock = std::move(attempt.lock);
        }));
        EXPECT_EQ(contentsOf(machine.path(folderName)), before);
        EXPECT_EQ(QFileInfo(machine.path("elsewhere")).permissions(), elsewhere);
    }
}

TEST(ProcessLock, EndsWithItsObject) {
    const TestMachine machine;
    createFolder(machine.path(folderName));
    auto first = ProcessLock::tryTake(machine.path(folderName));
    ASSERT_EQ(first.outcome, Outcome::Taken);
    EXPECT_EQ(ProcessLock::tryTake(machine.path(folderName)).outcome, Outcome::Held);
    first.lock.reset();
    EXPECT_EQ(ProcessLock::tryTake(machine.path(folderName)).outcome, Outcome::Taken);
}

TEST(ProcessLock, RefusesAFolderThatIsNot) {
    const TestMachine machine;
    writeFileAtomically(machine.path("file"), "");
    EXPECT_THROW(ProcessLock::tryTake(machine.path("file")), FileError);
    EXPECT_THROW(ProcessLock::tryTake(machine.path("missing")), FileError);
}

} // namespace
} // namespace sv::test
