/*
 * Stands in for a member's computer: `TestMachine` hands the program a `Platform` whose services
 * are doubles that a test scripts beforehand and inspects afterwards. The doubles are shared
 * between the machine and its platform, so a test sees what the program did to them. The functions
 * below find the build's folder, list or copy files, and read or set permissions.
 */
#include "support/basics/test_machine.h"

#include "base/async/background.h"
#include "base/files.h"

#include <QCoreApplication>
#include <QDirIterator>

#include <sys/stat.h>

namespace sv::test {

Task<QStringList> ScriptedDialogs::chooseFiles(QStringList, bool) {
    // The answer is taken from the queue before `whileChoosing` runs, so what that callback queues
    // serves the next dialog. A broken dialog uses up an answer too.
    const QStringList chosen = filesToChoose.isEmpty() ? QStringList() : filesToChoose.takeFirst();
    if (whileChoosing)
        whileChoosing();
    // The answer comes in a later turn, as from a real dialog, so callers cannot count on an
    // immediate result.
    co_await nextTurn();
    ++closed;
    if (broken)
        throw FileError("The dialog cannot be shown.");
    co_return chosen;
}

Task<std::optional<QString>> ScriptedDialogs::chooseSavePath(QString suggestedName, QStringList) {
    suggestedNames.append(suggestedName);
    std::optional<QString> path;
    // A queued path wins over `saveFolder`; with neither, the empty optional stands for a
    // cancelled dialog.
    if (!savePaths.isEmpty())
        path = savePaths.takeFirst();
    else if (!saveFolder.isEmpty())
        path = saveFolder + "/" + suggestedName;
    if (whileSaving)
        whileSaving();
    co_await nextTurn();
    ++closed;
    co_return path;
}

bool RecordingBrowser::launch(const QUrl& address) {
    if (works)
        opened.append(address);
    return works;
}

Task<std::optional<QString>> MemoryKeychain::read(QString key) {
    co_return secrets.contains(key) ? std::optional(secrets[key]) : std::nullopt;
}

Task<bool> MemoryKeychain::write(QString key, QString secret) {
    if (works)
        secrets[key] = secret;
    co_return works;
}

Task<> MemoryKeychain::remove(QString key) {
    secrets.remove(key);
    co_return;
}

// `platform` is declared last in the struct, so the root folder and the doubles exist by the time
// they are used here.
TestMachine::TestMachine()
    : platform{.folders = {.documents = path("documents"),
                           .applicationSupport = path("support"),
                           .configuration = path("configuration"),
                           .temporary = path("temporary"),
                           .program = path("program"),
                           .data = buildFolder() + "/bin/data"},
               .deviceLanguage = "en-US",
               .foreground = std::make_shared<Foreground>(),
               .dialogs = dialogs,
               .browser = browser,
               .clipboard = clipboard,
               .keychain = keychain,
               .systemInterface = systemInterface} {
    createFolder(platform.folders.temporary);
}

TestMachine::~TestMachine() {
    // Background work may still use files below `root`, so it has to end before the members, and
    // the folder with them, are destroyed.
    finishBackgroundWork();
}

QString buildFolder() {
    // The running test lies one folder below the build's: from "/build/tests" this gives "/build".
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/..");
}

QStringList filesIn(const QString& folder, const QString& pattern) {
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

QStringList contentsOf(const QString& folder) {
    QStringList contents;
    for (QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        // Size and time are part of each line, so comparing two listings shows a changed file as
        // well as an added or removed one.
        const QFileInfo entry = entries.nextFileInfo();
        if (!entry.fileName().endsWith(".log"))
            contents << entry.filePath() + " " + QString::number(entry.size()) + " " +
                            entry.lastModified().toString(Qt::ISODateWithMs);
    }
    contents.sort();
    return contents;
}

bool copyProgramTo(const QString& folder) {
    if (!QDir().mkpath(folder + "/data"))
        return false;
    // `QFile::copy` does not overwrite, so a folder that already holds one of these files makes
    // the copy fail.
    for (const QString file : {"starvale", "libstarvale_engine.so", "data/app.so"}) {
        if (!QFile::copy(buildFolder() + "/bin/" + file, folder + "/" + file))
            return false;
    }
    return QFile::link(buildFolder() + "/bin/data/assets", folder + "/data/assets");
}

int modeOf(const QString& path) {
    struct stat status{};
    // The mask drops the file type and keeps the permissions with the set-user, set-group and
    // sticky bits: 0100644 becomes 0644.
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

// `umask` returns the mask it replaces, which the destructor puts back. The mask belongs to the
// whole process, so nested objects must end in reverse order.
Umask::Umask(int mask) : earlier_(int(::umask(mode_t(mask)))) {}

Umask::~Umask() {
    ::umask(mode_t(earlier_));
}

} // namespace sv::test
