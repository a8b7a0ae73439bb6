#pragma once

#include "desktop/lookup/pc_model.h"
#include "desktop/monitor/pc_part.h"
#include "platform/player/media_back_end.h"
#include "platform/player/video_slot.h"

namespace sv {

/// The program monitor of a part page: the selected source and its one player. Nothing plays until it is
/// asked to.
class PcMonitorModel : public PcModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int selected READ selected NOTIFY monitorChanged)
    Q_PROPERTY(QString image READ image NOTIFY monitorChanged)
    Q_PROPERTY(QString editKey READ editKey NOTIFY monitorChanged)
    Q_PROPERTY(QString label READ label NOTIFY monitorChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY monitorChanged)
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY monitorChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY monitorChanged)
    Q_PROPERTY(sv::VideoPlayer* player READ player NOTIFY monitorChanged)
    Q_PROPERTY(bool hasVideo READ hasVideo NOTIFY monitorChanged)
    Q_PROPERTY(bool opening READ opening NOTIFY monitorChanged)
    Q_PROPERTY(bool showsVideo READ showsVideo NOTIFY monitorChanged)
    Q_PROPERTY(bool offersPtz READ offersPtz NOTIFY monitorChanged)
    Q_PROPERTY(bool offersFullScreen READ offersFullScreen NOTIFY monitorChanged)
    Q_PROPERTY(QString timecode READ timecode NOTIFY positionChanged)
    /// The process frame that the playing film has reached; -1 for none.
    Q_PROPERTY(int activeStep READ activeStep NOTIFY positionChanged)

public:
    explicit PcMonitorModel(ScreenContext context);

    int selected() const;
    QString image() const { return still_.value_or(source().image); }
    QString editKey() const { return source().editKey; }
    QString label() const;
    QString caption() const;
    QString sizeText() const;
    QString errorText() const;
    VideoPlayer* player() const { return video_.ready(); }
    bool hasVideo() const { return !source().video.isEmpty(); }
    bool opening() const { return video_.player() && !player() && !failed(); }
    bool showsVideo() const { return player() && !still_; }
    bool offersPtz() const { return source().cam > 0 && part_.onPtz; }
    bool offersFullScreen() const;
    QString timecode() const;
    int activeStep() const;

    Q_INVOKABLE void show(int index) { showAt(index, 0); }
    Q_INVOKABLE void toggle();
    /// Plays the selected source from one of its process frames; -1 shows its start image.
    Q_INVOKABLE void playFrom(int frame);
    Q_INVOKABLE void openPtz();
    Q_INVOKABLE void openFullScreen();
    /// The monitor shows: a film may soon be asked for.
    Q_INVOKABLE void prepareVideo() { prepareMediaBackEnd(); }

signals:
    void monitorChanged();
    void positionChanged();

protected:
    void stop() override;

    const PcPart& part() const { return part_; }
    /// The selection keeps its index.
    void setPart(PcPart part);
    /// Goes back to the part's initial source, with nothing playing.
    void resetMonitor();
    /// The selected one; empty while there are none.
    const PcPartSource& source() const;
    bool holdsStill(const QString& image) const { return still_ == image; }

private:
    bool failed() const { return video_.player() && video_.player()->hasError(); }
    void showAt(int index, double seconds);
    Task<> play(QString video, double seconds);
    void showStill(const QString& image);
    void pause();
    void clear();

    PcPart part_;
    QList<PcPartSource> sources_;
    std::optional<int> selected_;
    /// A process picture that stands in place of the source.
    std::optional<QString> still_;
    VideoSlot video_;
};

} // namespace sv
