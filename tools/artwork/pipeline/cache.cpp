/*
 * Keeps painted files in a folder named after the generator's sources, with a JSON record beside
 * each. fill locks the folder, queues the entries that lack a file or a record on the global
 * thread pool and waits, while make paints and measures one entry. fileOf ties the steps together
 * by giving equal entries the same name. recordOf throws if there is no record, so it belongs
 * after fill.
 */
#include "pipeline/cache.h"

#include "pipeline/encoding.h"
#include "pipeline/files.h"

#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QLockFile>
#include <QThreadPool>

#include <cstdio>
#include <mutex>

namespace sv::artwork {
namespace {

QString keyOf(const QByteArray& content) {
    return sha256(content).left(20);
}

QString sourceKey(const QString& sourceFolder) {
    QByteArray sources;
    // Editing even a comment in these sources changes the key, and everything is painted again in
    // a new folder.
    for (const QString& file : filesBelow(sourceFolder))
        if (file.endsWith(".cpp") || file.endsWith(".h"))
            sources += readFile(sourceFolder + '/' + file);
    return keyOf(sources);
}

/// Every run touches its own folder by locking it, so an old folder belongs to a generator nobody builds.
void dropStaleFolders(const QString& root) {
    const QDateTime limit = QDateTime::currentDateTime().addDays(-14);
    for (const QFileInfo& folder : QDir(root).entryInfoList({"generator-*"}, QDir::Dirs))
        if (folder.lastModified() < limit)
            QDir(folder.filePath()).removeRecursively();
}

} // namespace

Cache::Cache(const QString& root, const QString& sourceFolder)
    : folder(root + "/generator-" + sourceKey(sourceFolder)) {
    // Has to come before mkpath, since the current folder may itself be old enough to be removed.
    dropStaleFolders(root);
    QDir().mkpath(folder);
}

QString Cache::fileOf(const Entry& entry) const {
    QString description =
        QString("%1 %2x%3").arg(entry.path).arg(entry.size.width()).arg(entry.size.height());
    // QMap iterates in key order, so it does not matter in which order the options were set. A
    // change to any of them gives a new name.
    for (const auto& [key, value] : entry.options.asKeyValueRange())
        description += '\n' + key + '=' + value;
    return folder + '/' + keyOf(description.toUtf8()) + '.' + QFileInfo(entry.path).suffix();
}

QJsonObject Cache::recordOf(const Entry& entry) const {
    return QJsonDocument::fromJson(readFile(fileOf(entry) + ".json")).object();
}

void Cache::make(const Entry& entry) const {
    const QString file = fileOf(entry);
    const std::optional<Face> face = writeStandIn(entry, file);
    QJsonObject record = measure(file);
    if (face) {
        const auto fraction = [](double value) {
            return std::round(std::clamp(value, 0.0, 1.0) * 1000) / 1000;
        };
        record["face"] = QJsonObject{{"x", fraction(face->centre.x())},
                                     {"y", fraction(face->centre.y())},
                                     {"height", fraction(face->height)}};
    }
    // Only the size and digest of the lengthened clip are recorded; its bytes are not kept.
    if (entry.isClip() && entry.has("older")) {
        const QByteArray older = padded(readFile(file), entry.text("older").toLongLong());
        record["older"] = QJsonObject{{"bytes", older.size()}, {"sha256", sha256(older)}};
    }
    // The record is written last and in one step: a file without one is unfinished.
    writeFile(file + ".json", QJsonDocument(record).toJson(QJsonDocument::Compact));
}

void Cache::fill(const std::vector<Entry>& entries) const {
    QLockFile lock(folder + "/lock");
    // With 0 the lock does not go stale by age, however long the painting takes.
    lock.setStaleLockTime(0);
    if (!lock.lock())
        fail("cannot lock " + folder);

    // From any other thread Qt would scatter each fill over this pool, which costs more than it gains.
    QThreadPool& painters = *QThreadPool::globalInstance();
    std::mutex guard;
    QStringList failures;
    int missing = 0;
    for (const Entry& entry : entries) {
        // Checked under the lock, so a build that had to wait finds what the other one painted.
        if (QFile::exists(fileOf(entry) + ".json") && QFile::exists(fileOf(entry)))
            continue;
        ++missing;
        const auto paint = [&] {
            // An exception must not leave a pool thread. Noting it lets the other entries finish,
            // and their files are there for the next run.
            try {
                make(entry);
            } catch (const std::exception& error) {
                const std::scoped_lock held(guard);
                failures << entry.path + ": " + error.what();
            }
        };
        painters.start(paint, entry.isClip() ? 1 : 0);
    }
    if (missing > 0) {
        std::printf("Painting %d stand-ins\n", missing);
        std::fflush(stdout);
    }
    // The tasks hold references to entries, guard and failures, so they must end before this
    // function does.
    painters.waitForDone();
    if (!failures.isEmpty())
        fail(failures.join('\n'));
}

} // namespace sv::artwork
