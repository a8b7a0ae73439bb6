#pragma once

#include "base/json.h"

#include <QStringList>

#include <optional>

/// The quick studio's reading of what it stores and of what the beauty service answers: plain functions.
namespace sv::quick {

/// "quickStudioR4:" + uid, and ":" + the discriminator when there is one.
QString selectionKey(const QString& uid, const QString& discriminator);
/// "flow:<draftId>:<inputRevision>" for a creation context, else the page's draft id.
QString discriminatorOf(const std::optional<Json>& creationContext, const QString& draftId);

/// The saved style wish and the page's wish, trimmed, without empties and repeats, joined by " / ", at most
/// 240 UTF-16 units.
QString initialDetailWish(const QString& savedWish, const QString& pageWish);

/// The options of a film from one photo. Throws `ArgumentError` for a length other than 5, 8, 10 or 12, a
/// mode other than "director" or "prompt", or in prompt mode a description that is empty or over 500 units.
Json singleFilmOptions(const QString& filmMode, const QString& prompt, int seconds);
bool singleFilmReady(const Json& capabilities);

/// The snapshot's operations, oldest "created" first (as texts; a missing one reads "null").
std::vector<Json> operationsOf(const Json& snapshot);
/// The source photo, the selected result, then every operation's asset from newest to oldest, once each.
QStringList assetIdsOf(const Json& snapshot);
/// The kind of the first operation, in order, whose asset is `assetId`; empty for none.
QString kindOfAsset(const Json& snapshot, const QString& assetId);
/// "quick-<uid>-<asset>.mp4" for a film or voice result, ".png" for everything else.
QString resultFileName(const QString& uid, const QString& assetId, const QString& kind);

/// Has the fields without which a snapshot is not applied.
bool isCompleteSnapshot(const Json& snapshot);

/// Whether a snapshot of project `incoming` is applied over the one shown: never one of another project than
/// the followed one, nor an older revision of the shown project. An equal revision is applied again.
bool appliesOver(const std::optional<QString>& followed, const Json& shown, const Json& incoming);
/// The stored film options are brought back only when another project comes into view: a poll of the shown
/// one must not undo what the member is typing.
bool restoresFilmOptions(const Json& shown, const Json& incoming);
/// The record after a snapshot was applied. Moving to another project forgets what belonged to the old one.
Json recordWithSnapshot(Json record, const Json& snapshot);

/// An operation whose result the service names under an id that is none has ended without it: asking again
/// brings the same id (`UnusableResult`).
bool endedUnusable(const Json& operation);
/// The last operation in one of the running states.
std::optional<Json> activeOperation(const std::vector<Json>& operations);
/// The last operation in review, of those whose result can be fetched.
std::optional<Json> reviewOperation(const std::vector<Json>& operations);
/// The last operation, when it has failed or its result is named under an id that is none.
std::optional<Json> failedOperation(const std::vector<Json>& operations);

/// The mime type that an upload declares for a photo, by its file's extension.
QString photoMimeByName(const QString& path);

/// The menu's label of an earlier project: "이전 제작 " and the month, day and time of its creation.
QString earlierProjectLabel(const Json& project);

/// The diagnosis of a stuck or failed operation, for the member to pass on.
QString diagnosis(const QString& projectId, const Json& operation);

} // namespace sv::quick
