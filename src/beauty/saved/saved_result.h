#pragma once

#include "base/json.h"
#include "beauty/saved/moment.h"

namespace sv {

/// Names one result on the service, with the photo from which it was made.
struct ResultIdentity {
    QString projectId;
    QString operationId;
    QString sourceId;
    QString resultId;

    QString id() const { return projectId + ":" + operationId + ":" + resultId; }
    /// Each id has its number of lower-case hexadecimal digits.
    bool isWellFormed() const;
    /// This part of a record that derives from it.
    const ResultIdentity& identity() const { return *this; }
};

/// A result that is saved on this computer. Its JSON is both the entry file and the element of the index.
struct BeautySavedResult : ResultIdentity {
    static constexpr auto filePrefix = "beauty-r44-";
    static constexpr auto entrySuffix = ".entry.json";

    QString owner;
    /// Names in the account's folder.
    QString sourceFile;
    QString resultFile;
    QString sourceMime;
    QString resultMime;
    /// "image" or "video".
    QString resultKind;
    Moment created;
    std::optional<QString> headline;

    /// Throws `FormatError`. What it accepts may still be invalid.
    static BeautySavedResult fromJson(const Json& json);
    Json toJson() const;

    /// It is `member`'s, its types agree with its kind, and its files have the names that `mediaName` gives.
    bool isValidFor(const QString& member) const;

    bool isVideo() const { return resultKind == "video"; }
    QString basename() const;
    QString entryName() const { return basename() + entrySuffix; }
    /// `role` is "source" or "result".
    QString mediaName(const QString& role, const QString& mime) const;
    QString exportName() const;
};

/// Whether some saved result could have a photo or a film of this name.
bool isSavedMediaName(const QString& name);

/// The record that the bytes of an entry file hold, if it is a valid one of `owner`.
std::optional<BeautySavedResult> parseSavedEntry(QByteArrayView bytes, const QString& owner);

/// The valid records of `owner` in an index, newest first. Of several with one id, the first counts.
std::vector<BeautySavedResult> savedResultsIn(const Json& index, const QString& owner);

} // namespace sv
