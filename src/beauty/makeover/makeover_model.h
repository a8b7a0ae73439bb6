#pragma once

#include "beauty/views/asset_view_model.h"
#include "beauty/views/comparison_model.h"
#include "cloud/jobs/identity_makeover.h"
#include "cloud/jobs/poller.h"
#include "cloud/jobs/unknown_job.h"

namespace sv {

/// Restyles one portrait. The request id is stored under the photo's digest, so the same bytes always lead
/// to the same job and are never paid for twice.
class IdentityMakeoverModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString photo READ photo CONSTANT)
    Q_PROPERTY(bool consent READ consent WRITE setConsent NOTIFY changed)
    Q_PROPERTY(bool offersStart READ offersStart NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool working READ isWorking NOTIFY changed)
    Q_PROPERTY(bool needsAttention READ needsAttention NOTIFY changed)
    Q_PROPERTY(bool completed READ isCompleted NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(ViewMode viewMode READ viewMode WRITE setViewMode NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* comparison READ comparison NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* result READ result NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* thumbnail READ thumbnail NOTIFY changed)

public:
    enum class ViewMode { Wipe, Photo, Result };
    Q_ENUM(ViewMode)

    IdentityMakeoverModel(ScreenContext context, IdentityMakeoverRoute route)
        : ScreenModel(std::move(context)), photo_(std::move(route.photo)) {}

    const QString& photo() const { return photo_; }
    bool consent() const { return consent_; }
    void setConsent(bool consent);
    static constexpr Duration pollInterval = std::chrono::seconds(5);

    /// No job has been started for this photo, or none that the service has known for a while.
    bool offersStart() const { return !lookingUp_ && (requestId_.isEmpty() || unknownToService_); }
    bool isBusy() const { return busy_; }
    bool isWorking() const { return busy_ || job_.state == MakeoverJob::State::Generating; }
    bool needsAttention() const { return job_.state == MakeoverJob::State::Attention; }
    bool isCompleted() const { return job_.state == MakeoverJob::State::Completed; }
    const QString& error() const { return error_; }
    ViewMode viewMode() const { return viewMode_; }
    void setViewMode(ViewMode mode);
    ScreenModel* comparison() const { return comparison_; }
    ScreenModel* result() const { return result_; }
    ScreenModel* thumbnail() const { return thumbnail_; }

    Q_INVOKABLE void generate() { launch(startJob()); }
    Q_INVOKABLE void approve() { launch(approveResult()); }

protected:
    void start() override { launch(resume()); }

private:
    bool isOwnerPresent() const { return isMember() && isCurrent(); }
    const std::shared_ptr<BeautyApi>& beauty();
    Task<std::string> draftKey();
    Task<> resume();
    Task<Poll> refresh();
    Task<> startJob();
    Task<> uploadAndSend();
    Task<> approveResult();
    void setBusy(bool busy);
    void setError(const QString& error, bool ofPoll = false);
    void adoptJob(const Json& answer);
    void embedShownViews();
    void embedResult(BeautyAssetModel*& view, std::function<void(const QString&)> onResult);

    const QString photo_;
    std::shared_ptr<BeautyApi> beauty_;
    Poller poller_{*this};
    std::string draftKey_;
    QString requestId_;
    /// The upload of a start that may yet arrive, so that a second start is the same request.
    QString originalId_;
    MakeoverJob job_;
    QString error_;
    bool errorOfPoll_ = false;
    bool lookingUp_ = true;
    bool unknownToService_ = false;
    /// The service has answered with the held request's job.
    bool accepted_ = false;
    /// Its result came under an id that is none.
    bool unusableResult_ = false;
    UnknownJob unknown_{clock(), pollInterval};
    bool consent_ = false;
    bool busy_ = false;
    /// Grows whenever `busy_` changes, by which a poll knows that a start has overlapped it.
    int busyChanges_ = 0;
    ViewMode viewMode_ = ViewMode::Wipe;
    BeautyComparisonModel* comparison_ = nullptr;
    BeautyAssetModel* result_ = nullptr;
    BeautyAssetModel* thumbnail_ = nullptr;
};

} // namespace sv
