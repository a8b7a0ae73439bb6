#pragma once

#include "platform/player/video_player.h"

#include <QQmlEngine>

#include <functional>
#include <map>
#include <optional>
#include <tuple>

namespace sv {

/// The clips of one motion: its sample, and the member's own cut of it when there is one.
struct DiaryMediaPair {
    QString templateId;
    QString preview;
    int revision = 0;
    QString result = {};
    QString resultTemplateId = {};
    std::optional<int> resultRevision = {};
    bool hasResult = false;

    /// A result of this very motion and catalogue revision that is not the sample itself.
    bool hasMatchingResult() const {
        return hasResult && !result.isEmpty() && result != preview && templateId == resultTemplateId &&
               resultRevision == revision;
    }
    bool operator==(const DiaryMediaPair& other) const {
        return std::tie(templateId, revision, preview, result, resultTemplateId, resultRevision, hasResult) ==
               std::tie(other.templateId, other.revision, other.preview, other.result, other.resultTemplateId,
                        other.resultRevision, other.hasResult);
    }
};

/// What one synchronisation step does, from the two positions and the length that both clips share.
enum class DiaryStep { Keep, Rewind, AlignResult };
/// Rewinds both at the end of the shorter clip (also when either has stopped at its own end, whatever it
/// reports), and aligns the result when it drifts more than 80 ms from the sample.
DiaryStep diaryStep(Duration sample, std::optional<Duration> result, Duration shared, bool atEnd);

/// Plays a `DiaryMediaPair` as one: both players muted and never looping by themselves, started and paused
/// together, paused while hidden, the result kept within 80 ms of the sample, and both rewound together.
/// The sample leads. No timer of its own: the viewer calls `synchronize` while it is on screen.
class DiaryPlayback : public TaskOwner {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool ready READ isReady NOTIFY changed)
    Q_PROPERTY(bool failed READ hasFailed NOTIFY changed)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY changed)
    Q_PROPERTY(bool playRequested READ playRequested NOTIFY changed)
    Q_PROPERTY(bool hasResult READ hasResult CONSTANT)
    Q_PROPERTY(sv::VideoPlayer* samplePlayer READ samplePlayer NOTIFY changed)
    Q_PROPERTY(sv::VideoPlayer* resultPlayer READ resultPlayer NOTIFY changed)
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY changed)

public:
    using Factory = std::function<std::shared_ptr<VideoPlayer>(const QString& source)>;

    DiaryPlayback(DiaryMediaPair pair, Factory factory);
    ~DiaryPlayback() override;

    const DiaryMediaPair& pair() const { return pair_; }
    Task<> initialize();
    Task<> setVisible(bool visible);
    Task<> setPlaying(bool playing);
    Task<> synchronize();
    void dispose();

    bool isReady() const { return ready_; }
    bool hasFailed() const { return failed_; }
    bool isPlaying() const { return ready_ && sample_ && sample_->isPlaying(); }
    bool playRequested() const { return playRequested_; }
    bool hasResult() const { return pair_.hasMatchingResult(); }
    bool isVisible() const { return visible_; }
    VideoPlayer* samplePlayer() const { return ready_ ? sample_.get() : nullptr; }
    VideoPlayer* resultPlayer() const { return ready_ ? result_.get() : nullptr; }
    /// 4:3 until the sample reports its own.
    double aspectRatio() const;
    Duration sharedDuration() const;

signals:
    void changed();
    /// A shown player has reached its end: a `synchronize` now rewinds both.
    void endReached();

private:
    void applyPlaying();
    void pauseAll();
    void fail();
    void seekTo(VideoPlayer& player, Duration position);

    DiaryMediaPair pair_;
    Factory factory_;
    std::shared_ptr<VideoPlayer> sample_;
    std::shared_ptr<VideoPlayer> result_;
    bool visible_ = false;
    bool playRequested_ = true;
    bool failed_ = false;
    bool disposed_ = false;
    bool ready_ = false;
    bool started_ = false;
    bool syncing_ = false;
    /// Both are on their way back to their beginnings, and start again only once both show them.
    bool rewinding_ = false;
    /// Players sent to a new position that have shown no picture since, with the steps left to wait.
    std::map<const VideoPlayer*, int> seeking_;
    /// How far ahead of the sample the result is sent, so that it shows in step once it runs again.
    Duration lead_{};
    /// The last step aligned the result, so what is left of the drift is the lead still missing.
    bool aligned_ = false;
};

} // namespace sv
