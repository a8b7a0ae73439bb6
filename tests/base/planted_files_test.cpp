#include "base/digest.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/media/whole_media.h"
#include "base/partial_files.h"
#include "base/screen_folders.h"
#include "base/settings.h"
#include "support/basics/planted_pipe.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <functional>

namespace sv::test {
namespace {

// Any name in the program's folders may have been made by someone else. A pipe there must hold up nothing:
// the start, the sweeps, the writer and the readers each go on, and what is no file of theirs is left alone
// or taken away.
struct PlantedName {
    const char* place;
    /// Below the machine; the pipe is planted there unless `plant` makes its own.
    const char* pipe;
    std::function<void(const TestMachine&)> plant;
    /// Runs the place's work and says whether it ended soundly.
    std::function<bool(const TestMachine&)> run;
};

bool refused(const std::function<void()>& read) {
    try {
        read();
    } catch (const FileError&) {
        return true;
    }
    return false;
}

const QString lock = "screen-0123456789abcdef.lock";
const QString screenFolder = "screen-0123456789abcdef-aaaa";

/// What a program that has ended left in its lock, which names its process.
QByteArray lockOfProgramThatIsGone(const TestMachine& machine) {
    QLockFile own(machine.path("own.lock"));
    own.tryLock(0);
    const QByteArray written = readFile(machine.path("own.lock"));
    own.unlock();
    return "2147483000" + written.mid(written.indexOf('\n'));
}

/// The sweep of a temporary or account folder with a screen folder beside a pipe named like its lock: the
/// folder's program is none that runs, so the folder goes, and a new screen folder can be made there.
bool sweptAndUsable(const TestMachine& machine, const QString& folder) {
    const int removed = sweepScreenFolders(machine.path(folder));
    const QString made = newScreenFolder(machine.path(folder));
    return removed == 1 && !QFileInfo::exists(machine.path(folder + "/" + screenFolder)) && !made.isEmpty();
}

const PlantedName planted[] = {
    {"a pipe named like a screen lock, in the temporary folder", "temporary/screen-0123456789abcdef.lock",
     [](const TestMachine& machine) { createFolder(machine.path("temporary/" + screenFolder)); },
     [](const TestMachine& machine) {
         return sweptAndUsable(machine, "temporary") && !QFileInfo::exists(machine.path("temporary/" + lock));
     }},
    {"a link to a pipe named like the shared downloads' lock, in the account folder", "elsewhere/pipe",
     [](const TestMachine& machine) {
         createFolder(machine.path("account/" + screenFolder));
         QFile::link(machine.path("elsewhere/pipe"), machine.path("account/" + lock));
     },
     [](const TestMachine& machine) {
         return sweptAndUsable(machine, "account") && QFileInfo(machine.path("elsewhere/pipe")).exists();
     }},
    {"a pipe named like the takeover of a lock whose program is gone",
     "temporary/screen-0123456789abcdef.lock.rmlock",
     [](const TestMachine& machine) {
         createFolder(machine.path("temporary/" + screenFolder));
         writeFileAtomically(machine.path("temporary/" + lock), lockOfProgramThatIsGone(machine));
     },
     [](const TestMachine& machine) { return sweptAndUsable(machine, "temporary"); }},
    {"a pipe named like a partial file", "account/store.json.partial", nullptr,
     [](const TestMachine& machine) {
         return sweepPartialFiles(machine.path("account")) == 1 &&
                !QFileInfo::exists(machine.path("account/store.json.partial"));
     }},
    {"a pipe under the writer's temporary name", "account/store.json.partial", nullptr,
     [](const TestMachine& machine) {
         writeFileAtomically(machine.path("account/store.json"), "{}");
         return readFile(machine.path("account/store.json")) == "{}";
     }},
    {"a pipe copied from", "account/take.mov", nullptr,
     [](const TestMachine& machine) {
         return refused([&] {
                    copyFileAtomically(machine.path("account/take.mov"), machine.path("copy.mov"));
                }) &&
                !QFileInfo::exists(machine.path("copy.mov"));
     }},
    {"a pipe named like a snapshot or a kept result", "account/state-1-0.json", nullptr,
     [](const TestMachine& machine) {
         return refused([&] { readFile(machine.path("account/state-1-0.json")); });
     }},
    {"a pipe named like the settings", "program/settings.json", nullptr,
     [](const TestMachine& machine) {
         try {
             Settings::load(machine.path("program"));
         } catch (const FormatError&) {
             return true;
         }
         return false;
     }},
    {"a pipe named like a result that waits for its check", "account/result-1.pending", nullptr,
     [](const TestMachine& machine) {
         const QString pending = machine.path("account/result-1.pending");
         return !isWholeMedia(pending) && !isWholeMedia(pending, "video") &&
                refused([&] { sha256HexOfFile(pending); });
     }},
};

TEST(PlantedNames, NoPipeUnderANameThatTheProgramOpensHoldsItUp) {
    for (const PlantedName& row : planted) {
        SCOPED_TRACE(row.place);
        const TestMachine machine;
        for (const char* folder : {"temporary", "account", "elsewhere", "program"})
            createFolder(machine.path(folder));
        const QString pipe = machine.path(row.pipe);
        plantPipe(pipe);
        if (row.plant)
            row.plant(machine);
        bool sound = false;
        EXPECT_TRUE(endsWithoutWaitingOn(pipe, [&] {
            try {
                sound = row.run(machine);
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
        }));
        EXPECT_TRUE(sound);
    }
}

} // namespace
} // namespace sv::test
