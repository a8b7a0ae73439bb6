/*
 * Converts saved results to and from JSON and decides which records count. `fromJson` checks the
 * shape and the id, `isValidFor` checks the owner, types and file names, and `validRecord` joins
 * both so that readers simply drop what fails. File names are derived from the ids and types, so
 * the stored names are compared with recomputed ones.
 */
#include "beauty/saved/saved_result.h"

#include "base/errors.h"
#include "cloud/api/ids.h"

#include <QMap>
#include <QRegularExpression>

#include <set>

namespace sv {
namespace {

/// Empty for a type that is not saved.
QString extensionOf(const QString& mime) {
    // These extensions also appear in the grammar of `isSavedMediaName`; a new type needs both.
    static const QMap<QString, QString> extensions{
        {"image/jpeg", "jpg"}, {"image/png", "png"}, {"image/webp", "webp"}, {"video/mp4", "mp4"}};
    return extensions.value(mime);
}

bool isSavedImageType(const QString& mime) {
    // The prefix is needed because "video/mp4" has an extension too.
    return mime.startsWith("image/") && !extensionOf(mime).isEmpty();
}

QString requiredText(const Json& json, const char* key) {
    const std::optional<QString> text = optionalText(valueAt(json, key));
    if (!text)
        throw FormatError(QString("Saved result without ") + key);
    return *text;
}

// Null means that the field is not set. Any other value must pass `requiredText`, so a value of
// the wrong type is an error and not an absent field.
std::optional<QString> textOrNull(const Json& json, const char* key) {
    if (valueAt(json, key).is_null())
        return std::nullopt;
    return requiredText(json, key);
}

std::optional<BeautySavedResult> validRecord(const Json& json, const QString& owner) {
    try {
        if (auto record = BeautySavedResult::fromJson(json); record.isValidFor(owner))
            return record;
    } catch (const FormatError&) {
        // One unreadable record must not hide the others.
    }
    return std::nullopt;
}

} // namespace

bool ResultIdentity::isWellFormed() const {
    // The operation id has a form of its own, 24 digits, while the other three share the service's
    // form. `isSavedMediaName` expects the same lengths.
    return isServiceId(projectId) && isServiceId(sourceId) && isServiceId(resultId) &&
           isLowerHex(operationId, 24);
}

BeautySavedResult BeautySavedResult::fromJson(const Json& json) {
    if (numberAt(json, "version") != 1)
        throw FormatError("Unknown saved result");
    BeautySavedResult record;
    record.owner = requiredText(json, "owner");
    record.projectId = requiredText(json, "projectId");
    record.operationId = requiredText(json, "operationId");
    record.sourceId = requiredText(json, "sourceId");
    record.resultId = requiredText(json, "resultId");
    record.sourceFile = requiredText(json, "sourceFile");
    record.resultFile = requiredText(json, "resultFile");
    record.sourceMime = requiredText(json, "sourceMime");
    record.resultMime = requiredText(json, "resultMime");
    // A record without a kind is taken as a photo.
    record.resultKind = textOrNull(json, "resultKind").value_or("image");
    record.headline = textOrNull(json, "headline");
    const std::optional<Moment> created = parseMoment(requiredText(json, "created"));
    if (!created)
        throw FormatError("Invalid saved result time");
    record.created = *created;
    // The id is stored although it can be derived, and must equal the one built from the fields
    // just read.
    if (textAt(json, "id") != record.id())
        throw FormatError("Invalid saved result identity");
    return record;
}

Json BeautySavedResult::toJson() const {
    Json json{{"version", 1},
              {"id", id()},
              {"owner", owner},
              {"projectId", projectId},
              {"operationId", operationId},
              {"sourceId", sourceId},
              {"resultId", resultId},
              {"sourceFile", sourceFile},
              {"resultFile", resultFile},
              {"sourceMime", sourceMime},
              {"resultMime", resultMime},
              {"resultKind", resultKind},
              {"created", isoText(created)}};
    // The key is left out when there is no headline, which `fromJson` reads back as none.
    if (headline)
        json["headline"] = *headline;
    return json;
}

bool BeautySavedResult::isValidFor(const QString& member) const {
    // The condition reads as video with MP4, or else "image" with a saved image type. Any third
    // kind fails in the second branch.
    const bool fitsKind =
        isVideo() ? resultMime == "video/mp4" : resultKind == "image" && isSavedImageType(resultMime);
    // Recomputing both names ties the files to the ids and types: a record that names any other
    // file is invalid. The source is always a photo, even for a film.
    return owner == member && isWellFormed() && isSavedImageType(sourceMime) && fitsKind &&
           sourceFile == mediaName("source", sourceMime) && resultFile == mediaName("result", resultMime);
}

QString BeautySavedResult::basename() const {
    // The source id is missing here and in `id()`, so two records that differ only in their source
    // share their names. `save` compares the source for that reason.
    return filePrefix + projectId + "-" + operationId + "-" + resultId;
}

QString BeautySavedResult::mediaName(const QString& role, const QString& mime) const {
    return basename() + "-" + role + "." + extensionOf(mime);
}

QString BeautySavedResult::exportName() const {
    return "Starvale-" + resultId + "." + extensionOf(resultMime);
}

bool isSavedMediaName(const QString& name) {
    // This must match what `mediaName` builds. The anchors take in the whole name; with "$" a
    // trailing line break would pass.
    static const QRegularExpression grammar(
        R"(\Abeauty-r44-[a-f0-9]{32}-[a-f0-9]{24}-[a-f0-9]{32}-(source|result)\.(jpg|png|webp|mp4)\z)");
    return grammar.match(name).hasMatch();
}

std::optional<BeautySavedResult> parseSavedEntry(QByteArrayView bytes, const QString& owner) {
    return validRecord(parseJson(bytes).value_or(Json()), owner);
}

std::vector<BeautySavedResult> savedResultsIn(const Json& index, const QString& owner) {
    if (!index.is_array())
        return {};
    std::set<QString> known;
    std::vector<BeautySavedResult> records;
    for (const Json& element : index) {
        // The id is noted only for a valid record, so a broken one does not displace a later good
        // one with the same id.
        if (auto record = validRecord(element, owner); record && known.insert(record->id()).second)
            records.push_back(std::move(*record));
    }
    return newestFirst(std::move(records));
}

} // namespace sv
