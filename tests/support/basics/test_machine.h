#pragma once

#include "platform/platform.h"
#include "support/basics/manual_clock.h"

#include <QMap>
#include <QTemporaryDir>
#include <functional>

namespace sv::test {

/// Answers each dialog with what the test has queued; with nothing queued the member cancels.
struct ScriptedDialogs final : FileDialogs {
    QList<QStringList> filesToChoose;
    /// Choosing files fails.
    bool broken = false;
    /// Runs while a file dialog is open, before it answers.
    std::function<void()> whileChoosing;
    /// The file dialogs that have closed, for a test that waits for one to: meanwhile its page is not busy.
    int closed = 0;
    QStringList savePaths;
    /// Runs while a save dialog is open, before it answers.
    std::function<void()> whileSaving;
    /// When set and no save path is queued, the member accepts the suggested name in this folder.
    QString saveFolder;
    QStringList suggestedNames;

    Task<QStringList> chooseFiles(QStringList extensions, bool several) override;
    Task<std::optional<QString>> chooseSavePath(QString suggestedName, QStringList extensions) override;
};

struct RecordingBrowser final : Browser {
    bool works = true;
    QList<QUrl> opened;

    bool launch(const QUrl& address) override;
};

struct MemoryClipboard final : Clipboard {
    QString text;

    void copy(const QString& copied) override { text = copied; }
};

struct MemoryKeychain final : Keychain {
    bool works = true;
    QMap<QString, QString> secrets;

    Task<std::optional<QString>> read(QString key) override;
    Task<bool> write(QString key, QString secret) override;
    Task<> remove(QString key) override;
};

struct RecordingSystemInterface final : SystemInterface {
    QList<SystemInterfaceMode> modes;

    void switchTo(SystemInterfaceMode mode) override { modes.append(mode); }
};

/// A member's computer: empty folders, the built assets, a manual clock and a double for each platform
/// service.
struct TestMachine {
    TestMachine();
    ~TestMachine();

    /// A path below the machine's own temporary folder.
    QString path(const QString& name) const { return root.filePath(name); }

    QTemporaryDir root;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    std::shared_ptr<RecordingBrowser> browser = std::make_shared<RecordingBrowser>();
    std::shared_ptr<MemoryClipboard> clipboard = std::make_shared<MemoryClipboard>();
    std::shared_ptr<MemoryKeychain> keychain = std::make_shared<MemoryKeychain>();
    std::shared_ptr<RecordingSystemInterface> systemInterface = std::make_shared<RecordingSystemInterface>();
    Platform platform;
};

/// The build's folder, which holds "bin" and "tests".
QString buildFolder();

/// The names of the files in `folder` that match `pattern`, sorted.
QStringList filesIn(const QString& folder, const QString& pattern = "*");

/// Each name below `folder`, with its size and the time of its last change, sorted; logs are left out.
QStringList contentsOf(const QString& folder);

/// Copies the built program to `folder`, as a member would copy the build's "bin", with the assets linked in.
/// False when a part of it could not be copied.
[[nodiscard]] bool copyProgramTo(const QString& folder);

/// The permission bits of a file or folder, as 0644; a link's own. -1 when there is nothing.
int modeOf(const QString& path);

/// Gives the process another umask for the time it lives.
class Umask {
public:
    explicit Umask(int mask);
    ~Umask();
    Q_DISABLE_COPY_MOVE(Umask)

private:
    int earlier_;
};

} // namespace sv::test
