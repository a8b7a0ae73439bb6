#pragma once

#include "base/async/turns.h"
#include "routes/video_routes.h"
#include "ui/navigation/screen_model.h"
#include "ui/video/frame/frame_lease.h"

namespace sv {

/// Minutes and seconds, as "1:05".
QString videoTimeText(Duration time);

/// The full-screen player: a list of clips with one player of its own at a time, or one clip on a frame's
/// player.
class VideoPlaylistModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Each with its "id" and "poster".
    Q_PROPERTY(QVariantList pages READ pages CONSTANT)
    Q_PROPERTY(int index READ index NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString placeText READ placeText NOTIFY changed)
    Q_PROPERTY(sv::VideoPlayer* player READ player NOTIFY changed)
    Q_PROPERTY(bool waiting READ isWaiting NOTIFY changed)
    Q_PROPERTY(bool usable READ isUsable NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY changed)
    Q_PROPERTY(bool controlsVisible MEMBER controlsVisible_ NOTIFY changed)
    Q_PROPERTY(bool hasGallery READ hasGallery CONSTANT)
    Q_PROPERTY(bool hasCreate READ hasCreate CONSTANT)
    Q_PROPERTY(bool canPop READ canPop NOTIFY placeChanged)
    Q_PROPERTY(int shownMs READ shownMs NOTIFY timeChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY timeChanged)

public:
    VideoPlaylistModel(ScreenContext context, VideoPlaylistRoute route);
    VideoPlaylistModel(ScreenContext context, BorrowedVideoRoute route);

    QVariantList pages() const;
    int index() const { return index_; }
    QString title() const { return list_.items.value(index_).title; }
    QString placeText() const;
    /// Null while a clip is being opened.
    VideoPlayer* player() const { return loading_ ? nullptr : player_.get(); }
    bool isWaiting() const;
    bool isUsable() const { return player() && player_->isUsable() && !failed_; }
    QString errorText() const;
    bool canRetry() const { return !closeFailed_ && (!borrowed_ || borrowed_->onRetry); }
    bool hasGallery() const { return bool(list_.onGallery); }
    bool hasCreate() const { return bool(list_.onCreateIndex); }
    bool canPop() const { return navigator().canPop(); }
    int shownMs() const;
    QString timeText() const;

    /// Does nothing for the clip on screen, or outside the list.
    Q_INVOKABLE void turnTo(int index);
    Q_INVOKABLE void retry();
    Q_INVOKABLE void togglePlayback();
    Q_INVOKABLE void stopPlayback();
    /// The seek bar is held at this position.
    Q_INVOKABLE void dragTo(double milliseconds);
    Q_INVOKABLE void endDrag();
    Q_INVOKABLE void skip(int milliseconds);
    Q_INVOKABLE void showGallery() { leave(list_.onGallery); }
    Q_INVOKABLE void create();

signals:
    void timeChanged();

protected:
    void start() override;
    void stop() override;

private:
    bool hasAccess() const;
    bool canPlay() const;
    void select(int index);
    Task<> load(int generation);
    Task<> releasePlayer();
    Task<> releaseInTurn();
    void finishLoading(bool failed);
    void pause();
    void leave(std::function<void()> after = {});

    VideoPlaylistRoute list_;
    std::optional<BorrowedVideoRoute> borrowed_;
    std::shared_ptr<VideoPlayer> player_;
    /// A player is released before the next one is made.
    Turns queue_;
    int generation_ = 0;
    int index_ = 0;
    bool loading_ = true;
    bool failed_ = false;
    bool closeFailed_ = false;
    bool controlsVisible_ = true;
    bool autoplay_ = true;
    std::optional<Duration> dragValue_;
};

} // namespace sv
