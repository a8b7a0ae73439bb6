/*
 * Delivers the asset files and writes the index that describes them. Entries without a real file
 * are painted through the cache first, because the links and records rely on that. The loop then
 * places each entry and collects its record, and portrait crops are derived from the faces found
 * there. The index is written last, since it also lists the crop file.
 */
#include "pipeline/install.h"

#include "pipeline/encoding.h"
#include "pipeline/files.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace sv::artwork {
namespace {

const QString portraitFramesPath = "config/portrait-frames.json";

/// A 3:4 head-and-shoulders crop for every upright picture whose face is known.
QJsonObject portraitFrames(const QJsonObject& index) {
    QJsonObject frames;
    for (const QJsonValue record : index) {
        const double width = record["width"].toDouble(), height = record["height"].toDouble();
        // Records made by measure alone have no face, so real files get no crop.
        if (!record["face"].isObject() || width >= height)
            continue;
        const double x = record["face"]["x"].toDouble(), y = record["face"]["y"].toDouble();
        const double head = record["face"]["height"].toDouble();
        // The last limit keeps the crop no wider than the picture. At 600 by 1200 with a head of
        // 0.2, the height is 0.52 and the width 0.78, which is 624 by 468 pixels.
        const double cropHeight = std::min({1.0, head * 2.6, width / height * 4 / 3});
        const double cropWidth = std::min(1.0, cropHeight * height * 0.75 / width);
        // The face centre sits 40 percent down the crop unless an edge of the picture pushes the
        // crop back.
        const QJsonArray crop{std::clamp(x - cropWidth / 2, 0.0, 1 - cropWidth),
                              std::clamp(y - cropHeight * 0.4, 0.0, 1 - cropHeight), cropWidth, cropHeight};
        frames[record["sha256"].toString()] =
            QJsonObject{{"width", record["width"]}, {"height", record["height"]}, {"crop", crop}};
    }
    return {{"frames", frames}};
}

} // namespace

void install(const std::vector<Entry>& entries, const Cache& cache, const Folders& folders) {
    const QStringList realFiles = filesBelow(folders.realAssets);
    std::vector<Entry> standIns = entries;
    std::erase_if(standIns, [&](const Entry& entry) { return realFiles.contains(entry.path); });
    cache.fill(standIns);

    QJsonObject index;
    for (const QString& path : realFiles)
        index["assets/" + path] = measure(folders.realAssets + '/' + path);
    for (const Entry& entry : entries) {
        const QString key = "assets/" + entry.path;
        const bool real = realFiles.contains(entry.path);
        // A clip goes to the file store with any store value, a picture only with all.
        const QString target =
            (entry.has("store") && (entry.isClip() || entry.text("store") == "all") ? folders.fileStore
                                                                                    : folders.packaged) +
            '/' + entry.path;
        // A real file replaces the link, so that nothing is ever written through it into the cache.
        if (real)
            writeFile(target, readFile(folders.realAssets + '/' + entry.path));
        else
            linkFile(cache.fileOf(entry), target);

        QJsonObject record = real ? index[key].toObject() : cache.recordOf(entry);
        if (entry.has("store") && entry.isClip())
            record["pack"] = true;
        if (entry.text("store") != "all")
            index[key] = record;
    }

    if (!realFiles.contains(portraitFramesPath)) {
        const QString file = folders.packaged + '/' + portraitFramesPath;
        writeFile(file, QJsonDocument(portraitFrames(index)).toJson(QJsonDocument::Compact));
        index["assets/" + portraitFramesPath] = measure(file);
    }
    writeFile(folders.packaged + "/data/asset-index.json", QJsonDocument(index).toJson());
}

} // namespace sv::artwork
