/*
 * Checks a stage scene and a member's portrait with the service, and offers a finished composition
 * of that scene when there is one. On opening, restore() takes the photo from the route or the
 * draft, checkScene() has the scene verified, and findFinished() looks through the listed projects
 * for a result whose bytes match its manifest. A newly picked photo is filed and drafted first;
 * prepare() then uploads it if needed and has both verified together. The member or page can
 * change during an await, which is why sameOwner() is asked again after many of them.
 */
#include "practice/scene_composition/scene_composition_model.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/media/image_type.h"
#include "base/type_name.h"
#include "cloud/api/beauty_api.h"
#include "cloud/api/cloud_failure.h"
#include "core/store/corvel_store.h"
#include "platform/media_picker.h"
#include "platform/platform.h"
#include "practice/scene_composition/scene_proof.h"
#include "routes/beauty_routes.h"
#include "ui/clients/beauty_client.h"
#include "ui/photos/photo_intake.h"

#include <QFile>
#include <QRegularExpression>

namespace sv {
namespace {

constexpr auto notChecked = QT_TR_NOOP("사진과 장면을 확인하지 못했어요.");

// 0 stands for a failure that is no refusal by the service, such as the StateError of a mismatch,
// even when the answer itself arrived.
int statusOf(const std::exception& failure) {
    if (const auto* refusal = dynamic_cast<const BeautyApiException*>(&failure))
        return refusal->status;
    return 0;
}

// The draft's file name becomes a path, so it must have the form that keepPicked() builds: the
// prefix, 64 lowercase hex digits and one of three extensions. A name with a folder in it does not
// match.
bool isSceneInput(const QString& name) {
    static const QRegularExpression pattern("^scene-input-[a-f0-9]{64}\\.(jpg|png|webp)$");
    return pattern.match(name).hasMatch();
}

// The answer must repeat the id and digest that were sent. The portrait's flag counts only in
// prepare(), since the opening check may run without a photo.
void checkAnswer(const Json& answer, const Json& proof, bool portrait) {
    const Json& scene = objectAt(answer, "scene");
    if (!isTrueAt(answer, "referenceVerified") || (portrait && !isTrueAt(answer, "portraitVerified")) ||
        valueAt(scene, "id") != valueAt(proof, "id") || valueAt(scene, "sha256") != valueAt(proof, "sha256"))
        throw StateError("scene_mismatch");
}

} // namespace

SceneCompositionModel::SceneCompositionModel(ScreenContext context, SceneCompositionRoute route)
    : ScreenModel(std::move(context)), route_(std::move(route)) {}

const std::shared_ptr<BeautyApi>& SceneCompositionModel::api() {
    if (!api_)
        api_ = beautyClientFor(*this);
    return api_;
}

void SceneCompositionModel::start() {
    photo_ = route_.photo;
    sourceId_ = route_.sourceId;
    launch(restore());
}

Task<> SceneCompositionModel::restore() {
    if (photo_.isEmpty()) {
        const Json draft = store().value(draftKey().toStdString());
        const QString name = textAt(draft, "file");
        // The draft's key names the scene but not the member, so the stored owner decides whether
        // this member may see it.
        if (isMember() && textAt(draft, "owner") == memberId() && isSceneInput(name)) {
            const QString path = store().pathFor(name);
            if (co_await inBackground([path] { return QFile::exists(path); }) && isCurrent()) {
                photo_ = path;
                photoFileName_ = name;
                sourceId_ = textAt(draft, "sourceId");
                emit changed();
            }
        }
    }
    co_await checkScene();
}

Task<QString> SceneCompositionModel::digestOfPhoto() const {
    co_return co_await inBackground([path = photo_] { return sha256HexOfFile(path); });
}

Task<> SceneCompositionModel::checkScene() {
    if (busy_ || !sameOwner())
        co_return;
    Json proof;
    try {
        proof = co_await sceneSelectionProof(&context()->services(), route_.sceneSource);
        if (!sameOwner())
            co_return;
        Json body{{"scene", proof}};
        if (!sourceId_.isEmpty())
            body["portraitSourceId"] = sourceId_.toStdString();
        const Json answer = co_await api()->request("composition/preflight", body);
        if (!sameOwner())
            co_return;
        checkAnswer(answer, proof, false);
        // Both a photo and an upload id are needed for a comparison. A different digest means that
        // the id stands for another picture than the file shown.
        if (!photo_.isEmpty() && !sourceId_.isEmpty() &&
            textAt(answer, "portraitDigest") != co_await digestOfPhoto())
            throw StateError("portrait_mismatch");
        emit changed();
        qDebug().noquote() << "SCENE_INPUT stage=scene http=200 sceneVerified=true generated=false";
    } catch (const Cancelled&) {
        // Caught ahead of the general handler, so that a cancelled task is not reported as a
        // failed check.
        throw;
    } catch (const std::exception& failure) {
        failCheck(failure);
        co_return;
    }
    // Reached only with a verified scene, as each failure above has returned or thrown.
    co_await findFinished(proof);
}

void SceneCompositionModel::failCheck(const std::exception& failure) {
    qDebug().noquote() << "SCENE_INPUT stage=scene http=" + QString::number(statusOf(failure)) +
                              " generated=false";
    if (sameOwner()) {
        message_ = translatable(notChecked);
        emit changed();
    }
}

Task<> SceneCompositionModel::findFinished(Json proof) {
    Json list;
    try {
        list = co_await api()->request("projects");
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& failure) {
        failCheck(failure);
        co_return;
    }
    for (const Json& project : listAt(list, "projects")) {
        if (!sameOwner())
            co_return;
        if (valueAt(objectAt(project, "sceneSelection"), "id") != valueAt(proof, "id"))
            continue;
        const QString projectId = textAt(project, "id");
        try {
            const Json manifest =
                co_await api()->request("composition/projects/" + projectId + "/result-manifest");
            // The project was matched by the scene's id alone; the digest also makes sure that it
            // was composed from the same scene image.
            if (integerAt(manifest, "compositionResultVersion") != 1 ||
                valueAt(objectAt(manifest, "scene"), "sha256") != valueAt(proof, "sha256"))
                continue;
            const QString file = store().pathFor("scene-result-" + memberId() + "-" + projectId + ".jpg");
            co_await api()->download(textAt(manifest, "resultAssetId"), file);
            // The digest is taken from the file as it lies on disk, and the result is not shown
            // before it matches. A mismatch is caught below and the loop moves on to the next
            // project.
            if (co_await inBackground([file] { return sha256HexOfFile(file); }) != textAt(manifest, "digest"))
                throw StateError("result_mismatch");
            if (!sameOwner())
                co_return;
            resultManifest_ = manifest;
            resultFile_ = file;
            emit changed();
            co_return;
        } catch (const Cancelled&) {
            throw;
        } catch (const std::exception&) {
            // This candidate fails its checks; the next one may not.
        }
    }
}

// A photo that cannot be read or kept says so, and the one shown before stays.
Task<> SceneCompositionModel::pick() {
    if (busy_ || !sameOwner())
        co_return;
    if (!message_.isEmpty()) {
        message_.clear();
        emit changed();
    }
    try {
        co_await keepPicked();
    } catch (const Failure& failure) {
        if (sameOwner()) {
            message_ = isInputError(failure) ? failure.message() : translatable("사진을 불러오지 못했어요.");
            emit changed();
        }
    }
}

// The order matters: the file is written, then the draft that names it, then the members change. A
// failure on the way reaches pick() with the earlier photo still in place.
Task<> SceneCompositionModel::keepPicked() {
    const std::optional<TakenPhoto> picked = co_await pickMemberPhoto(
        platform(), {.maxWidth = 2048, .quality = 95}, {.largest = BeautyApi::largestPhoto});
    if (!picked || !sameOwner())
        co_return;
    const QByteArray bytes = picked->bytes;
    const QString mime = picked->mime;
    const QString name = "scene-input-" + sha256Hex(bytes) + "." + imageExtensionFor(mime);
    const QString path = store().pathFor(name);
    // Named by its content, so writing it again writes the same bytes.
    co_await inBackground([path, bytes] { writeFileAtomically(path, bytes); });
    if (!sameOwner())
        co_return;
    // The null "sourceId" marks the new photo as not uploaded. The member is cleared below for the
    // same reason: with the old id, prepare() would skip the upload and meet the earlier
    // portrait's digest.
    co_await store().set(
        draftKey().toStdString(),
        Json{{"owner", memberId().toStdString()}, {"file", name.toStdString()}, {"sourceId", nullptr}});
    if (!sameOwner())
        co_return;
    photo_ = path;
    photoFileName_ = name;
    sourceId_.clear();
    message_.clear();
    emit changed();
}

// Without a photo this only opens the picker; checking the picked photo takes another call.
Task<> SceneCompositionModel::prepare() {
    if (busy_ || !sameOwner())
        co_return;
    if (photo_.isEmpty()) {
        co_await pick();
        co_return;
    }
    busy_ = true;
    message_ = translatable("사진과 장면을 확인하고 있어요.");
    emit changed();
    try {
        const Json proof = co_await sceneSelectionProof(&context()->services(), route_.sceneSource);
        // The read is limited to 64 << 20 bytes, which is 64 MiB.
        const QByteArray bytes =
            co_await inBackground([source = photo_] { return readFile(source, 64 << 20); });
        const QString mime = scenePhotoMime(bytes);
        // Throwing, rather than returning, ends in the silent handler below and still passes the
        // block that clears busy_.
        if (!sameOwner())
            throw Cancelled();
        // The id is kept as soon as the upload returns, so a retry after a failed preflight does
        // not upload the photo again.
        if (sourceId_.isEmpty())
            sourceId_ = co_await api()->upload(photo_, mime);
        if (!sameOwner())
            throw Cancelled();
        const Json answer = co_await api()->request(
            "composition/preflight", Json{{"scene", proof}, {"portraitSourceId", sourceId_.toStdString()}});
        checkAnswer(answer, proof, true);
        // The upload was given the path, not these bytes, so this also notices a file that changed
        // in between.
        if (textAt(answer, "portraitDigest") != sha256Hex(bytes))
            throw StateError("portrait_mismatch");
        // Only a picked or restored photo has a file name; one that came with the route is not
        // drafted. With the id in the draft, the next opening can reuse the upload.
        if (!photoFileName_.isEmpty())
            co_await store().set(draftKey().toStdString(), Json{{"owner", memberId().toStdString()},
                                                                {"file", photoFileName_.toStdString()},
                                                                {"sourceId", sourceId_.toStdString()}});
        qDebug().noquote() << "SCENE_INPUT stage=preflight http=200 sceneVerified=true portraitVerified=true "
                              "generated=false";
        message_ = translatable("사진과 장면을 확인했어요. 제작 전 확인이 필요해요.");
    } catch (const Cancelled&) {
    } catch (const std::exception& failure) {
        const auto* refusal = dynamic_cast<const BeautyApiException*>(&failure);
        const QString code = refusal ? (refusal->code.isEmpty() ? QString("HTTP_REJECTED") : refusal->code)
                                     : readableTypeName(typeid(failure));
        qDebug().noquote() << "SCENE_INPUT stage=preflight http=" + QString::number(statusOf(failure)) +
                                  " code=" + code + " generated=false";
        message_ = translatable(notChecked);
    }
    // Asks isClosed() and not sameOwner(): a page that stays open after the member has changed
    // must still stop being busy.
    if (!isClosed()) {
        busy_ = false;
        emit changed();
    }
}

void SceneCompositionModel::continueToMakeup() {
    // findFinished() sets the manifest and the file together, so a file name here means that the
    // manifest is there too.
    if (resultFile_.isEmpty() || !sameOwner())
        return;
    open(BeautyStudioRoute{.selection = Json{{"compositionProjectId", valueAt(resultManifest_, "projectId")},
                                             {"resultAssetId", valueAt(resultManifest_, "resultAssetId")},
                                             {"sceneSelection", valueAt(resultManifest_, "scene")}},
                           .photo = resultFile_});
}

} // namespace sv
