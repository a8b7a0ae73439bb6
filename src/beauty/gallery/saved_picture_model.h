#pragma once

#include "beauty/saved/saved_results_repository.h"
#include "platform/player/video_slot.h"
#include "ui/video/frame/video_frame_model.h"

namespace sv {

/// Only the gallery opens it. It answers with the project that the member wants to continue.
struct BeautySavedPictureRoute {
    static constexpr auto name = "beauty-saved-picture";
    using Result = QString;

    std::shared_ptr<BeautySavedResultsRepository> repository;
    BeautySavedResult record;
};

/// One saved result, to look at, export and share. It never changes saved media.
class BeautySavedPictureModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool sameUser READ sameUser NOTIFY changed)
    Q_PROPERTY(bool video READ isVideo CONSTANT)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY changed)
    Q_PROPERTY(QStringList guide READ guide NOTIFY changed)
    Q_PROPERTY(QStringList notice READ notice NOTIFY changed)
    Q_PROPERTY(Content content READ content NOTIFY changed)
    Q_PROPERTY(QString sourceFile MEMBER sourceFile_ NOTIFY changed)
    Q_PROPERTY(QString resultFile MEMBER resultFile_ NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* frame READ frame CONSTANT)
    Q_PROPERTY(bool exporting MEMBER exporting_ NOTIFY changed)
    Q_PROPERTY(bool canAct READ canAct NOTIFY changed)

public:
    enum class Content { Nothing, Waiting, Film, Comparison, Photo };
    Q_ENUM(Content)

    BeautySavedPictureModel(ScreenContext context, BeautySavedPictureRoute route)
        : ScreenModel(std::move(context)),
          repository_(std::move(route.repository)),
          record_(std::move(route.record)) {}

    bool sameUser() const { return repository_ && context()->isCurrent(); }
    bool isVideo() const { return record_.isVideo(); }
    QString headline() const;
    QString dateLine() const;
    /// The page guide's Korean and English text; empty while it has nothing to say.
    QStringList guide() const;
    /// Source texts.
    QStringList notice() const;
    Content content() const;
    VideoFrameModel* frame() const { return frame_; }
    bool canAct() const { return sameUser() && !exporting_ && !resultFile_.isEmpty(); }

    Q_INVOKABLE void exportToFile() { launch(exportResult(true)); }
    Q_INVOKABLE void share() { launch(exportResult(false)); }
    Q_INVOKABLE void report();
    Q_INVOKABLE void prepareNewProduction();
    Q_INVOKABLE void continueProduction();

protected:
    void start() override;
    void stop() override { video_.release(); }

private:
    bool hasAccess() const;
    void checkAccount() const;
    bool hasVideoError() const { return video_.player() && video_.player()->hasError(); }
    void pause();
    void signInChanged();
    void say(const QString& source);
    Task<> load();
    Task<> prepareVideo();
    Task<> exportResult(bool toFile);
    /// Gives the source text that says how it went.
    Task<QString> handOver(bool toFile);

    const std::shared_ptr<BeautySavedResultsRepository> repository_;
    const BeautySavedResult record_;
    /// Each is empty unless its file is present.
    QString sourceFile_;
    QString resultFile_;
    VideoSlot video_;
    VideoFrameModel* frame_ = nullptr;
    bool loading_ = true;
    bool exporting_ = false;
    QString message_;
};

} // namespace sv
