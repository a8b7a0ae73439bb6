/*
 * Loads the member's results from this computer and from the service, and opens them. A result of
 * the service is downloaded, saved through the repository and then shown from its saved record, so
 * both lists end in `show`. Each `changed` rebuilds the rows, so methods only alter the state and
 * emit. Because the account can change during any wait, coroutines call `checkAccount` afterwards,
 * before they use what they received. `opening_` holds the id being fetched and blocks other
 * openings meanwhile.
 */
#include "beauty/gallery/gallery_model.h"

#include "base/files.h"
#include "base/scratch_folder.h"
#include "beauty/gallery/saved_picture_model.h"
#include "cloud/api/beauty_api.h"
#include "core/auth/sign_in_state.h"
#include "core/store/corvel_store.h"

#include <QFileInfo>

namespace sv {

void BeautyResultGalleryModel::start() {
    // Connected before anything loads, so that the first `changed` already fills the rows.
    connect(this, &ScreenModel::changed, this, &BeautyResultGalleryModel::showRows);
    follow(service<SignInState>(), &SignInState::changed, [this] { signInChanged(); });
    if (sameAccount()) {
        launch(load());
    } else {
        // `loadingLocal_` begins as true and no load will run to end it, so it is ended here.
        loadingLocal_ = false;
        message_ = translatable("회원 로그인 후 보관함을 열어 주세요.");
    }
}

void BeautyResultGalleryModel::stop() {
    if (client_)
        client_->close();
}

void BeautyResultGalleryModel::signInChanged() {
    // The signal also comes for changes that leave the same member signed in, and these must not
    // empty the page.
    if (sameAccount())
        return;
    if (client_)
        client_->close();
    // Results of the former account must not stay on the page.
    local_.clear();
    cloud_.clear();
    loadingCloud_ = false;
    message_ = translatable("현재 계정에서 보관함을 다시 열어 주세요.");
    emit changed();
}

void BeautyResultGalleryModel::checkAccount() const {
    // A throw here stops a coroutine before it can put one account's data into another's page or
    // folder.
    if (!isMember() || !isCurrent() || !store().isActive())
        throw StateError(translatable("계정이 변경되었습니다. 현재 계정에서 보관함을 다시 열어 주세요."));
}

Task<QString> BeautyResultGalleryModel::token() {
    checkAccount();
    QString bearer = co_await service<CloudApi>().authorizationToken();
    // Fetching the token takes time. One that was requested for a former account must not be
    // handed on.
    checkAccount();
    if (bearer.isEmpty())
        throw StateError(translatable("회원 로그인이 필요합니다."));
    co_return bearer;
}

Task<> BeautyResultGalleryModel::load() {
    try {
        repository_ = BeautySavedResultsRepository::of(*context());
        // The first read shows what is there without waiting for the recovery, and the second
        // picks up what the recovery changed.
        co_await readLocal();
        co_await repository_->recover();
        co_await readLocal();
    } catch (const Failure&) {
        if (isCurrent())
            message_ = translatable("저장 기록 일부를 읽지 못했습니다. 기존 파일은 유지됩니다.");
    }
    // Also reached after a failure, so the page doesn't wait for ever. The service is still asked
    // then, as its results don't depend on the local records.
    loadingLocal_ = false;

    const auto cloud = context()->services().find<CloudApi>();
    if (isCurrent() && cloud->configured()) {
        client_ = std::make_shared<BeautyApi>(cloud, cloud->uri("/"), [this] { return token(); });
        co_await loadCloud();
    }
    emit changed();
}

Task<> BeautyResultGalleryModel::readLocal() {
    auto entries = co_await repository_->entries();
    checkAccount();
    // The entries stay in a local variable until the account is checked, so a throw leaves
    // `local_` as it was.
    local_ = std::move(entries);
    // With nothing to show yet, the page would call itself empty until the recovery has ended.
    loadingLocal_ = loadingLocal_ && local_.empty();
    emit changed();
}

void BeautyResultGalleryModel::reload() {
    // `client_` is null until `load` has reached the service step, and stays so when the service
    // isn't configured.
    if (!canReload() || !client_)
        return;
    message_.clear();
    launch(loadCloud());
}

Task<> BeautyResultGalleryModel::loadCloud() {
    loadingCloud_ = true;
    emit changed();
    try {
        const Json answer = co_await client_->request("projects");
        checkAccount();
        // Replaced only after a complete answer, so a failed reload keeps the results already
        // listed.
        cloud_ = cloudPicturesIn(answer);
    } catch (const Failure&) {
        if (isCurrent())
            message_ =
                translatable("서버 기록을 연결하지 못했습니다. 이 기기에 저장한 결과는 열 수 있습니다.");
    }
    loadingCloud_ = false;
    emit changed();
}

// The pointer leads into `local_` and is good only until the list is replaced. `openLocal`
// therefore passes the record on by value.
const BeautySavedResult* BeautyResultGalleryModel::savedRecord(const QString& id) const {
    const auto found =
        std::ranges::find_if(local_, [&](const auto& entry) { return entry.record.id() == id; });
    return found == local_.end() ? nullptr : &found->record;
}

void BeautyResultGalleryModel::openLocal(const QString& id) {
    if (const auto* record = savedRecord(id))
        launch(show(*record));
}

void BeautyResultGalleryModel::openCloud(const QString& id) {
    if (const auto found = std::ranges::find(cloud_, id, &CloudPicture::id); found != cloud_.end())
        launch(fetchAndShow(*found));
}

void BeautyResultGalleryModel::repairOriginal(const QString& id) {
    if (const auto* record = savedRecord(id)) {
        // Rebuilds the service's view of a saved record, so that the usual fetch brings both files
        // again. The state "review" has no effect here, since neither `fetch` nor `provesPicture`
        // reads it.
        launch(fetchAndShow({record->identity(), record->headline.value_or(translatable("저장한 결과")),
                             "review", record->isVideo(), record->created}));
    }
}

Task<> BeautyResultGalleryModel::fetchAndShow(CloudPicture picture) {
    if (!canOpen() || !client_)
        co_return;
    opening_ = picture.id();
    message_.clear();
    emit changed();
    std::optional<BeautySavedResult> saved;
    try {
        auto record = co_await fetch(picture);
        co_await readLocal();
        // Set only after the list was read again, so a failure in either step opens nothing.
        saved = std::move(record);
    } catch (const Failure&) {
        if (isCurrent()) {
            message_ = translatable("기존 결과를 가져오지 못했습니다. 연결이나 서버 보관 기간을 확인해 "
                                    "주세요. 새 결과는 생성하지 않았습니다.");
        }
    }
    // Must come before `show`, which asks `canOpen` and would return at once while `opening_` is
    // set.
    opening_.clear();
    emit changed();
    if (saved && isCurrent())
        co_await show(*saved);
}

Task<BeautySavedResult> BeautyResultGalleryModel::fetch(CloudPicture picture) {
    const Json project = co_await client_->request("projects/" + picture.projectId);
    checkAccount();
    // The list may be out of date by now. The fresh project must still hold this result before its
    // files are downloaded.
    if (!provesPicture(project, picture))
        throw FormatError(translatable("저장할 기존 결과를 확인하지 못했습니다."));

    // The downloads wait for the repository's copies in a folder of their own that goes with this fetch, and
    // that a start after a kill removes.
    const ScratchFolder folder = co_await makeMarkedScratchFolder(store().folder());
    checkAccount();
    // `pathFor` refuses a name that could leave its folder.
    const auto fileFor = [&](const QString& name) {
        // `pathFor` serves for its check alone: just the file name is taken from its path and
        // placed in the scratch folder.
        return folder->filePath(QFileInfo(store().pathFor(name)).fileName());
    };
    const QString stem = QString("beauty-gallery-%1-").arg(clock().microsecondsSinceEpoch());
    const QString source = fileFor(stem + picture.sourceId + "-source.image");
    const QString result = fileFor(stem + picture.resultId + "-result.image");
    co_await client_->download(picture.sourceId, source);
    checkAccount();
    co_await client_->download(picture.resultId, result);
    checkAccount();
    // The wait keeps `folder` alive until the repository has finished with both files. Both are
    // named ".image" even for a video, so the kind is passed separately.
    co_return co_await repository_->save({.identity = picture.identity(),
                                          .sourcePath = source,
                                          .resultPath = result,
                                          .resultKind = picture.video ? "video" : "image",
                                          .created = picture.created,
                                          .headline = picture.headline});
}

Task<> BeautyResultGalleryModel::show(BeautySavedResult record) {
    if (!canOpen())
        co_return;
    try {
        checkAccount();
        // The page returns a project id when the member wants to continue that production, and
        // nothing when they merely go back.
        const auto projectId = co_await open(BeautySavedPictureRoute{repository_, record});
        checkAccount();
        if (!projectId) {
            // The list is read again, in case the records changed while the page was open.
            co_await readLocal();
            co_return;
        }
        dismiss();
        if (route_.onOpenProject)
            route_.onOpenProject(*projectId);
    } catch (const Failure&) {
        if (isCurrent())
            message_ =
                translatable("결과 파일을 열지 못했습니다. 서버 기록이 남아 있으면 다시 가져올 수 있습니다.");
        emit changed();
    }
}

} // namespace sv
