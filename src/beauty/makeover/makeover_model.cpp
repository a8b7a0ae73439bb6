#include "beauty/makeover/makeover_model.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "cloud/api/beauty_api.h"
#include "cloud/api/ids.h"
#include "cloud/jobs/failure_case.h"
#include "cloud/jobs/store_then_send.h"
#include "core/store/corvel_store.h"
#include "ui/clients/beauty_client.h"

namespace sv {
namespace {

QString photoTypeByName(const QString& path) {
    const QString name = path.toLower();
    return name.endsWith(".png") ? "image/png" : name.endsWith(".webp") ? "image/webp" : "image/jpeg";
}

} // namespace

const std::shared_ptr<BeautyApi>& IdentityMakeoverModel::beauty() {
    if (!beauty_)
        beauty_ = beautyClientFor(*this);
    return beauty_;
}

Task<std::string> IdentityMakeoverModel::draftKey() {
    if (draftKey_.empty()) {
        const QString digest = co_await inBackground([path = photo_] { return sha256HexOfFile(path); });
        draftKey_ = QString("identityMakeoverDraft:" + memberId() + ":" + digest).toStdString();
    }
    co_return std::string(draftKey_);
}

Task<> IdentityMakeoverModel::resume() {
    try {
        const std::string key = co_await draftKey();
        requestId_ = textAt(*store().data(), key);
    } catch (const Failure& failure) {
        setError(failure.message());
    }
    lookingUp_ = false;
    emit changed();
    if (co_await refresh() != Poll::Finished)
        co_await poller_.run({.interval = pollInterval}, [this] { return refresh(); });
}

Task<Poll> IdentityMakeoverModel::refresh() {
    if (!isOwnerPresent() || isCompleted())
        co_return Poll::Finished;
    if (requestId_.isEmpty())
        co_return Poll::Pending;

    const int changesBefore = busyChanges_;
    try {
        const Json answer = co_await readMakeover(service<CloudApi>(), requestId_);
        if (isOwnerPresent() && !isCompleted()) {
            adoptJob(answer);
            setError(unusableResult_ ? UnusableResult().message() : QString());
        }
        co_return Poll::Pending;
    } catch (const Failure& failure) {
        if (!isOwnerPresent() || busy_ || busyChanges_ != changesBefore)
            co_return Poll::Failed;
        // A request that the service never answered may not have arrived: it is offered again at once, under
        // the same request id. One that it has answered is followed on until `UnknownJob` gives it up.
        const bool gone =
            accepted_ ? unknown_.failed(failure) : classifyFailure(failure) == FailureCase::Unknown;
        if (gone && accepted_) {
            // The request id stays under the photo's digest: the poll goes on asking for it, and a start
            // sends it again under that id, which the service does not pay twice.
            job_ = {};
            unknownToService_ = true;
            setError(translatable("앞서 만든 변신 결과를 아직 찾지 못했어요. 다시 시작하면 같은 요청을 다시 "
                                  "찾아봐요."),
                     true);
        } else if (gone) {
            job_ = {};
            unknownToService_ = true;
            // The reason why the start failed stays beside the offer to start again.
            setError(errorOfPoll_ ? QString() : error_);
        } else if (unknown_.isDoubted()) {
            // One "unknown" proves nothing: the job is followed on, and the page stays as it is.
        } else {
            setError(failure.message(), true);
        }
        co_return Poll::Failed;
    }
}

Task<> IdentityMakeoverModel::startJob() {
    if (!isOwnerPresent() || busy_ || !consent_ || !offersStart())
        co_return;
    setError({});
    setBusy(true);
    try {
        co_await uploadAndSend();
    } catch (const Failure& failure) {
        // Once the start may have arrived, the upload belongs to it and goes again with the same request id.
        if (classifyFailure(failure) != FailureCase::MayHaveArrived)
            originalId_.clear();
        // A poll may have found the job while the start was still waiting for its lost answer.
        if (isOwnerPresent() && job_.state == MakeoverJob::State::Unknown)
            setError(failure.message());
    }
    setBusy(false);
}

Task<> IdentityMakeoverModel::uploadAndSend() {
    const std::string key = co_await draftKey();
    // A job of these bytes that could not be looked up when the page opened is taken up: sending it again
    // would name its request with another upload.
    if (requestId_.isEmpty()) {
        if (const QString stored = textAt(*store().data(), key); !stored.isEmpty()) {
            requestId_ = stored;
            emit changed();
            co_await refresh();
            co_return;
        }
    }
    if (originalId_.isEmpty() && isOwnerPresent())
        originalId_ = co_await beauty()->upload(photo_, photoTypeByName(photo_));
    if (!isOwnerPresent())
        co_return;

    const QString requestId = textAt(*store().data(), key, CloudApi::requestId());
    const auto send = [this, requestId] {
        requestId_ = requestId;
        unknownToService_ = false;
        accepted_ = false;
        unknown_.clear();
        emit changed();
        return startMakeover(service<CloudApi>(), makeoverRequest(requestId, originalId_));
    };
    const Json answer = co_await storeThenSend(sharedStore(), key, requestId, send);
    if (isOwnerPresent() && !isCompleted())
        adoptJob(answer);
}

Task<> IdentityMakeoverModel::approveResult() {
    if (!isOwnerPresent() || !isCompleted() || busy_)
        co_return;
    setError({});
    setBusy(true);
    try {
        const Json answer = co_await approveMakeover(service<CloudApi>(), requestId_);
        if (isOwnerPresent() && isTrueAt(answer, "approved")) {
            const std::optional<QString> assetId = optionalText(valueAt(answer, "assetId"));
            if (!assetId)
                throw FormatError(translatable("서버 응답을 읽지 못했습니다."));
            finish<IdentityMakeoverRoute>(*assetId);
        }
    } catch (const Failure& failure) {
        setError(failure.message());
    }
    setBusy(false);
}

void IdentityMakeoverModel::setConsent(bool consent) {
    consent_ = consent;
    emit changed();
}

void IdentityMakeoverModel::setBusy(bool busy) {
    busy_ = busy;
    ++busyChanges_;
    emit changed();
}

void IdentityMakeoverModel::setError(const QString& error, bool ofPoll) {
    error_ = error;
    errorOfPoll_ = ofPoll;
    emit changed();
}

void IdentityMakeoverModel::adoptJob(const Json& answer) {
    job_ = MakeoverJob::from(answer);
    unknownToService_ = false;
    accepted_ = true;
    unknown_.clear();
    // A result named under an id that is none can be neither shown nor approved, however often it is read.
    unusableResult_ = isCompleted() && !isServiceId(job_.assetId);
    if (unusableResult_) {
        job_.state = MakeoverJob::State::Attention;
        error_ = UnusableResult().message();
    }
    if (isCompleted())
        embedShownViews();
    emit changed();
}

void IdentityMakeoverModel::setViewMode(ViewMode mode) {
    if (!isCompleted())
        return;
    viewMode_ = mode;
    embedShownViews();
    emit changed();
}

// A view that has loaded is kept. Choosing one that failed tries it again.
void IdentityMakeoverModel::embedShownViews() {
    if (viewMode_ == ViewMode::Wipe && !job_.originalId.isEmpty() &&
        (!comparison_ || comparison_->content() == BeautyComparisonModel::Content::Failed)) {
        unembed(comparison_);
        comparison_ = static_cast<BeautyComparisonModel*>(
            embed(BeautyComparisonRoute{.api = beauty(), .before = job_.originalId, .after = job_.assetId}));
    }
    if (viewMode_ == ViewMode::Result)
        embedResult(result_, {});
    // The thumbnail has no room for a guide's bubble, so it takes the failure and shows only an icon.
    embedResult(thumbnail_, [](const QString&) {});
}

void IdentityMakeoverModel::embedResult(BeautyAssetModel*& view,
                                        std::function<void(const QString&)> onResult) {
    if (view && view->failure().isEmpty())
        return;
    unembed(view);
    view = static_cast<BeautyAssetModel*>(
        embed(BeautyAssetRoute{.api = beauty(),
                               .assetId = job_.assetId,
                               .compact = true,
                               .onResult = std::move(onResult),
                               .sameMember = [this] { return isOwnerPresent(); }}));
}

} // namespace sv
