#pragma once

#include "makeup_film/clip_editor/video_edit_draft.h"
#include "platform/player/video_slot.h"
#include "routes/idol_routes.h"
#include "routes/studio_routes.h"
#include "ui/navigation/screen_model.h"

#include <QVariantList>

namespace sv {

/// The clip editor: one clip of the member's own, a window of 4 to 10 whole seconds in it, what should
/// change and whether the window keeps its sound, kept as an editing draft. Making a video from it is not
/// offered; a finished edit job that the store holds can be saved among the takes and played.
class VideoEditModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasReferences READ hasReferences CONSTANT)
    Q_PROPERTY(sv::ScreenModel* selectionButton READ selectionButton CONSTANT)
    Q_PROPERTY(sv::ScreenModel* cameraSection READ cameraSection CONSTANT)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString guide READ guide NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool hasSource READ hasSource NOTIFY changed)
    Q_PROPERTY(bool succeeded READ succeeded NOTIFY changed)
    Q_PROPERTY(sv::VideoPlayer* player READ player NOTIFY changed)
    Q_PROPERTY(int seconds READ seconds NOTIFY changed)
    Q_PROPERTY(double startSeconds READ startSeconds NOTIFY changed)
    Q_PROPERTY(double durationSeconds READ durationSeconds NOTIFY changed)
    Q_PROPERTY(bool showsSlider READ showsSlider NOTIFY changed)
    Q_PROPERTY(QVariantList lengths READ lengths NOTIFY changed)
    Q_PROPERTY(QString windowText READ windowText NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY positionChanged)
    Q_PROPERTY(QString captionText READ captionText NOTIFY positionChanged)
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY changed)
    Q_PROPERTY(bool preserveAudio READ preserveAudio WRITE setPreserveAudio NOTIFY changed)

public:
    VideoEditModel(ScreenContext context, VideoEditRoute route);
    /// The idol concept hub's way in: the account's saved concept references.
    VideoEditModel(ScreenContext context, IdolFilmRoute);

    bool hasReferences() const { return !references_.empty(); }
    ScreenModel* selectionButton() const { return selectionButton_; }
    ScreenModel* cameraSection() const { return cameraSection_; }
    QString message() const { return message_; }
    /// "ready", "source" or "draft": which page guide shows while there is no message.
    QString guide() const;
    bool busy() const { return showsBusy(busy_); }
    bool hasSource() const { return draft_.sourceFile.has_value(); }
    bool succeeded() const { return job_ && textAt(*job_, "status") == "succeeded"; }
    VideoPlayer* player() const { return player_.get(); }
    int seconds() const { return draft_.seconds; }
    double startSeconds() const { return draft_.startSeconds; }
    double durationSeconds() const { return duration_; }
    bool showsSlider() const { return duration_ > draft_.seconds; }
    QVariantList lengths() const;
    QString windowText() const;
    QString timeText() const;
    QString captionText() const;
    QString prompt() const { return draft_.prompt; }
    void setPrompt(const QString& prompt);
    bool preserveAudio() const { return draft_.preserveAudio; }
    void setPreserveAudio(bool keep);
    /// The full path of the source clip; empty without one.
    QString source() const;
    /// Still shown, and the member who opened it is the one signed in now.
    bool sameOwner() const;

    Q_INVOKABLE void selectVideo() { launch(chooseVideo()); }
    Q_INVOKABLE void moveStart(double seconds);
    Q_INVOKABLE void chooseLength(int seconds);
    Q_INVOKABLE void togglePreview();
    Q_INVOKABLE void keepDraft() { launch(saveDraftPressed()); }
    Q_INVOKABLE void saveAndView() { launch(saveResult()); }

signals:
    void positionChanged();

protected:
    void start() override;
    void stop() override;

private:
    Task<> chooseVideo();
    Task<> loadPlayer();
    Task<> saveDraft(bool showMessage = true);
    Task<> saveDraftPressed();
    Task<> saveResult();
    void onVideoPosition();
    double playedSeconds() const;

    const VideoEditRoute route_;
    const bool fromConcepts_ = false;
    Json references_;
    ScreenModel* selectionButton_ = nullptr;
    ScreenModel* cameraSection_ = nullptr;
    QString pageOwner_;
    VideoEditDraft draft_;
    std::optional<QString> requestId_;
    std::optional<Json> job_;
    QString message_;
    bool busy_ = false;
    double duration_ = 0;
    VideoSlot video_;
    std::shared_ptr<VideoPlayer> player_;
    /// Each load counts; only the newest keeps its player.
    int loads_ = 0;
};

} // namespace sv
