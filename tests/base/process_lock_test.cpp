#include "base/files.h"
#include "base/process_lock.h"
#include "support/basics/planted_pipe.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

#include <QFileInfo>
#include <QProcess>

#include <filesystem>
#include <functional>

namespace sv::test {
namespace {

/// Another process that holds the lock at `path` until it is killed, as a running copy of the program does.
class Holder {
public:
    explicit Holder(const QString& path) {
        // One process, which holds the lock on a descriptor of its own.
        process_.start("sh",
                       {"-c", R"(exec 9>"$0" && flock --exclusive 9 && echo held && exec sleep 600)", path});
        EXPECT_TRUE(waitUntil([&] { return process_.canReadLine(); }));
    }
    ~Holder() { kill(); }
    void kill() {
        process_.kill();
        process_.waitForFinished();
    }

private:
    QProcess process_;
};

bool isRegularFile(const QString& path) {
    return std::filesystem::symlink_status(path.toStdU16String()).type() ==
           std::filesystem::file_type::regular;
}

struct LockCase {
    const char* name;
    /// Readies the folder, which holds the lock at "lock", and gives what must outlive the attempt.
    std::function<std::shared_ptr<void>(const TestMachine&)> before;
    bool taken;
    /// What must hold afterwards, besides.
    std::function<bool(const TestMachine&)> after = [](const TestMachine&) { return true; };
};

const QString lockName = "folder/lock";

const LockCase cases[] = {
    {"free", [](const TestMachine&) { return nullptr; }, true,
     [](const TestMachine& machine) {
         return (QFileInfo(machine.path(lockName)).permissions() & 0077) == 0;
     }},
    {"left by a holder that ended",
     [](const TestMachine& machine) {
         writeFileAtomically(machine.path(lockName), "");
         return nullptr;
     },
     true},
    {"held by another lock of this process",
     [](const TestMachine& machine) {
         return std::shared_ptr<void>(ProcessLock::tryTake(machine.path(lockName)));
     },
     false},
    {"held by another process",
     [](const TestMachine& machine) { return std::make_shared<Holder>(machine.path(lockName)); }, false},
    {"held by another process that was killed",
     [](const TestMachine& machine) {
         Holder(machine.path(lockName)).kill();
         return nullptr;
     },
     true},
    {"a folder in its place",
     [](const TestMachine& machine) {
         createFolder(machine.path(lockName + "/inner"));
         writeFileAtomically(machine.path(lockName + "/inner/file"), "");
         return nullptr;
     },
     true, [](const TestMachine& machine) { return isRegularFile(machine.path(lockName)); }},
    {"a link to a file elsewhere in its place",
     [](const TestMachine& machine) {
         writeFileAtomically(machine.path("elsewhere/file"), "kept");
         QFile::link(machine.path("elsewhere/file"), machine.path(lockName));
         return nullptr;
     },
     true,
     [](const TestMachine& machine) {
         return isRegularFile(machine.path(lockName)) && readFile(machine.path("elsewhere/file")) == "kept";
     }},
};

TEST(ProcessLock, IsTakenOnlyWhereNoRunningProcessHoldsIt) {
    for (const LockCase& row : cases) {
        SCOPED_TRACE(row.name);
        const TestMachine machine;
        createFolder(machine.path("folder"));
        createFolder(machine.path("elsewhere"));
        const std::shared_ptr<void> kept = row.before(machine);
        const std::unique_ptr<ProcessLock> lock = ProcessLock::tryTake(machine.path(lockName));
        EXPECT_EQ(lock != nullptr, row.taken);
        EXPECT_TRUE(row.after(machine));
    }
}

TEST(ProcessLock, EndsWithItsObject) {
    const TestMachine machine;
    createFolder(machine.path("folder"));
    auto first = ProcessLock::tryTake(machine.path(lockName));
    ASSERT_TRUE(first);
    first.reset();
    EXPECT_TRUE(ProcessLock::tryTake(machine.path(lockName)));
}

// A pipe under the lock's name, or a link to one, is neither opened nor followed, and the lock is made in its
// place; the pipe that a link led to stays.
TEST(ProcessLock, APipeUnderItsNameHoldsNothingUp) {
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a link to a pipe" : "a pipe");
        const TestMachine machine;
        createFolder(machine.path("folder"));
        createFolder(machine.path("elsewhere"));
        const QString pipe = machine.path(linked ? "elsewhere/pipe" : lockName);
        plantPipe(pipe);
        if (linked)
            QFile::link(pipe, machine.path(lockName));
        std::unique_ptr<ProcessLock> lock;
        EXPECT_TRUE(endsWithoutWaitingOn(pipe, [&] { lock = ProcessLock::tryTake(machine.path(lockName)); }));
        EXPECT_TRUE(lock);
        EXPECT_TRUE(isRegularFile(machine.path(lockName)));
        EXPECT_EQ(QFileInfo::exists(machine.path("elsewhere/pipe")), linked);
    }
}

} // namespace
} // namespace sv::test
