/*
 * Turns the rows of the asset index into a map from path to `AssetInfo` and answers lookups from
 * it. Fields missing from a row become zero, empty or unset instead of failing the load. The free
 * functions at the end classify references by their text alone, without the map.
 */
#include "cloud/content/asset_index.h"

#include "base/errors.h"
#include "base/files.h"

namespace sv {
namespace {

// "pack" marks a clip when it holds anything but null or false, so an object there counts too.
AssetInfo readInfo(const Json& row) {
    AssetInfo info{
        .bytes = integerAt(row, "bytes").value_or(0),
        .sha256 = textAt(row, "sha256"),
        .size = QSize(int(integerAt(row, "width").value_or(0)), int(integerAt(row, "height").value_or(0))),
        .durationMs = integerAt(row, "durationMs"),
        .face = {},
        .pack = !valueAt(row, "pack").is_null() && valueAt(row, "pack") != false};
    info.olderBytes = integerAt(objectAt(row, "older"), "bytes");
    info.olderSha256 = textAt(objectAt(row, "older"), "sha256");
    const Json& face = objectAt(row, "face");
    // The height decides whether there is a face; without an x it is taken to be in the middle.
    if (const auto y = numberAt(face, "y"))
        info.face = QPointF(numberAt(face, "x").value_or(0.5), *y);
    return info;
}

} // namespace

AssetIndex::AssetIndex(const Json& rows) {
    for (const auto& [path, row] : rows.items())
        assets_.insert(QString::fromStdString(path), readInfo(row));
}

AssetIndex AssetIndex::load(const Folders& folders) {
    try {
        if (const auto rows = parseJson(readFile(folders.asset("assets/data/asset-index.json"))))
            return AssetIndex(*rows);
    } catch (const FileError& error) {
        qInfo("The asset index is missing: %s", error.what());
    }
    return {};
}

// The pointer leads into the map, which no method changes after construction, so it stays valid as
// long as the index itself.
const AssetInfo* AssetIndex::find(const QString& path) const {
    const auto found = assets_.constFind(path);
    return found == assets_.cend() ? nullptr : &*found;
}

QStringList AssetIndex::paths() const {
    // A hash has no dependable order, hence the sort.
    QStringList paths = assets_.keys();
    paths.sort();
    return paths;
}

QString AssetIndex::publicMediaKey(const QString& reference) const {
    const AssetInfo* info = find(reference);
    return info && !info->sha256.isEmpty() ? info->sha256 : reference;
}

bool isAssetPath(const QString& reference) {
    return reference.startsWith(u"assets/") && !reference.contains(u"/../") && !reference.contains(u'\\');
}

bool isHttpsAddress(const QString& reference) {
    return reference.startsWith(u"https://");
}

} // namespace sv
