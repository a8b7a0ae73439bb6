// How an answer about the project is applied: in turn, never going back, with its files fetched once and its
// results filed among the member's saved results.
#include "base/async/background.h"
#include "base/files.h"
#include "base/media/whole_media.h"
#include "beauty/saved/saved_results_repository.h"
#include "cloud/api/beauty_api.h"
#include "cloud/api/ids.h"
#include "cloud/jobs/owed_results.h"
#include "core/store/corvel_store.h"
#include "quick_studio/engine/quick_project.h"
#include "quick_studio/studio/quick_studio_model.h"

#include <QFile>

namespace sv {
namespace {

/// A file of the project is used only while it is whole; anything else under its name is fetched again.
bool isWhole(const QString& path) {
    return keepIfWhole(path, mediaKindByName(path));
}

} // namespace

Task<> QuickStudioModel::receive(Json snapshot, bool fetchMissing) {
    // One step at a time, in the order handed in; a failed step does not hold up the next.
    const auto turn = co_await receiving_.take();
    co_await receiveProject(std::move(snapshot), fetchMissing);
}

Task<> QuickStudioModel::receiveProject(Json incoming, bool fetchMissing) {
    if (!sameUser())
        co_return;
    if (!quick::isCompleteSnapshot(incoming))
        throw FormatError(translatable("서버 응답을 읽지 못했습니다."));
    if (!quick::appliesOver(projectId_, snapshot_, incoming))
        co_return;

    const bool anotherProject = quick::restoresFilmOptions(snapshot_, incoming);
    if (anotherProject && hasProject())
        audioId_.reset();
    snapshot_ = incoming;
    brief_ = objectAt(objectAt(incoming, "policy"), "brief");
    videoOnly_ = isTrueAt(incoming, "videoOnly");
    const Json record = quick::recordWithSnapshot(saved(), incoming);
    if (const Json& options = valueAt(record, "singleFilmOptions"); anotherProject && options.is_object()) {
        seconds_ = int(integerAt(options, "seconds").value_or(seconds_));
        filmMode_ = textAt(options, "filmMode", filmMode_);
        prompt_ = textAt(options, "prompt");
    }
    emit changed();
    co_await remember(record);

    const Fetched fetched = co_await fetchResults(incoming, files_, fetchMissing);
    QMap<QString, QString> files = fetched.files;
    bool failed = fetched.failed;
    if (!sameUser())
        co_return;
    if (repository_ && files.contains(textAt(incoming, "sourceId")))
        failed = !co_await archive(incoming, files) || failed;
    if (fetchMissing && sameUser())
        co_await settleIfKept(incoming, files);
    if (!sameUser())
        co_return;
    files_.insert(files);
    // A result that this computer could not save says so in its own line, and goes once it is kept.
    if (failed && message_.isEmpty() && owed_.savingLine({}).isEmpty())
        message_ = translatable("일부 결과를 불러오지 못했어요. 준비된 결과는 내 결과에서 확인할 수 있어요.");
    refreshArchived();
    emit changed();
}

Task<QuickStudioModel::Fetched> QuickStudioModel::fetchResults(Json project, QMap<QString, QString> files,
                                                               bool fetchMissing) {
    Fetched fetched{.files = std::move(files)};
    bool listed = false;
    for (const QString& id : quick::assetIdsOf(project)) {
        if (!sameUser())
            co_return fetched;
        // The project's photo is the member's own; what the project owes are its results.
        const bool result = id != textAt(project, "sourceId");
        if (result)
            owed_.owe(id);
        if (fetched.files.contains(id) &&
            co_await inBackground([path = fetched.files[id]] { return isWhole(path); })) {
            if (result)
                owed_.keep(id);
            continue;
        }
        try {
            const QString path = store().pathFor(
                quick::resultFileName(uid_, usableResultId(id), quick::kindOfAsset(project, id)));
            if (!co_await inBackground([path] { return isWhole(path); })) {
                if (!fetchMissing)
                    continue;
                // Listed before its first result comes down, so that a start after a kill fetches it again.
                if (!std::exchange(listed, true))
                    co_await listOwedJob(sharedStore(), owedKey, textAt(project, "id"),
                                         Json{{"record", key_.toStdString()}});
                co_await api()->download(id, path, mediaKindByName(path));
            }
            fetched.files[id] = path;
            if (result) {
                owed_.keep(id);
                // The first result kept ends the words that this computer cannot save them, while the rest
                // still come down.
                emit changed();
            }
        } catch (const Cancelled&) {
            throw;
        } catch (const UnusableResult& unusable) {
            // Its operation shows as failed, and says why.
            if (result)
                owed_.fail(id, unusable.message());
        } catch (const std::exception& failure) {
            if (result)
                owed_.fetchFailed(id, failure);
            fetched.failed = true;
        }
    }
    co_return fetched;
}

Task<> QuickStudioModel::settleIfKept(Json project, QMap<QString, QString> files) {
    const QString id = textAt(project, "id");
    // A running operation owes the result that it will name.
    const QStringList assets = quick::assetIdsOf(project);
    const bool settled =
        !quick::activeOperation(quick::operationsOf(project)) &&
        std::ranges::none_of(assets, [this](const QString& asset) { return owed_.isOwed(asset); });
    if (!settled)
        co_return;
    if (repository_ && files.contains(textAt(project, "sourceId"))) {
        for (const Json& operation : quick::operationsOf(project)) {
            const QString asset = textAt(operation, "assetId");
            if (files.contains(asset) && !co_await isArchived(asset))
                co_return;
        }
    }
    if (sameUser() && isOwedJob(store(), owedKey, id))
        co_await settleOwedJob(sharedStore(), owedKey, id);
}

Task<bool> QuickStudioModel::archive(Json project, QMap<QString, QString> files) {
    bool complete = true;
    const QString sourceId = textAt(project, "sourceId");
    for (const Json& operation : quick::operationsOf(project)) {
        const QString kind = textAt(operation, "kind");
        const QString assetId = textAt(operation, "assetId");
        if ((kind != "candidate" && kind != "film" && kind != "voice") || !files.contains(assetId))
            continue;
        if (co_await isArchived(assetId))
            continue;
        try {
            const std::optional<Moment> created = parseMoment(textAt(operation, "created"));
            if (!created)
                throw FormatError("created");
            const Json& direction = valueAt(operation, "direction");
            co_await repository_->save(
                {.identity = {textAt(project, "id"), textAt(operation, "id"), sourceId, assetId},
                 .sourcePath = files[sourceId],
                 .resultPath = files[assetId],
                 .resultKind = kind == "candidate" ? "image" : "video",
                 .created = *created,
                 .headline =
                     direction.is_object() ? optionalText(valueAt(direction, "headline")) : std::nullopt});
        } catch (const Cancelled&) {
            throw;
        } catch (const std::exception&) {
            complete = false;
            setMessage(translatable(
                "결과를 화면에 불러왔지만 보관을 끝내지 못했어요. 내 결과에서 저장 상태를 확인해 주세요."));
        }
    }
    co_return complete;
}

Task<bool> QuickStudioModel::isArchived(QString assetId) const {
    if (!sameUser() || !repository_)
        co_return false;
    try {
        const auto keep = keepAlive();
        for (const SavedEntry& entry : co_await repository_->entries()) {
            if (entry.record.resultId != assetId)
                continue;
            const QString source = repository_->entryFile(entry.record.sourceFile);
            const QString result = repository_->entryFile(entry.record.resultFile);
            if (co_await inBackground(
                    [source, result] { return QFile::exists(source) && QFile::exists(result); }))
                co_return true;
        }
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception&) {
    }
    co_return false;
}

void QuickStudioModel::refreshArchived() {
    launch([](QuickStudioModel* self) -> Task<> {
        QSet<QString> archived;
        for (const QString& id : quick::assetIdsOf(self->snapshot_)) {
            if (co_await self->isArchived(id))
                archived << id;
        }
        if (self->isCurrent() && archived != self->archived_) {
            self->archived_ = archived;
            emit self->changed();
        }
    }(this));
}

} // namespace sv
