#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace sv {

/// The picture of a scene, and the time at which the scene starts in its film.
struct PcProcessFrame {
    QString image;
    double seconds = 0;
};

/// One item that the program monitor can show. Its texts are ready to be shown.
struct PcPartSource {
    /// The operator's slot of the picture; empty for none.
    QString editKey = {};
    /// On the monitor; by default the camera's number, or "Program".
    QString label = {};
    /// On the camera tile; by default `cam`.
    QString number = {};
    QString title;
    QString subtitle = {};
    QString image;
    /// An https address or a local file. Empty for a still.
    QString video = {};
    /// The length to show before the video has opened; 0 when unknown.
    double seconds = 0;
    /// 0 for films and cuts.
    int cam = 0;
    /// The picture from which the film was made.
    QString start = {};
    QList<PcProcessFrame> frames = {};
};

struct PcFact {
    QString label;
    QString value;
};

/// A button, which is shown only when it has something to `run`.
struct PcAction {
    QString label;
    std::function<void()> run;
};

/// What a part page shows. Its sources are indexed as one list: takes, then cuts, then cameras.
struct PcPart {
    QString kicker;
    QString title;
    QString description;
    QList<PcPartSource> takes = {};
    QList<PcPartSource> cuts = {};
    QList<PcPartSource> cams = {};
    int initial = 0;
    QString factsTitle = {};
    QList<PcFact> facts = {};
    PcAction primary = {};
    PcAction secondary = {};
    std::function<void(int cam)> onPtz = {};
    std::function<void(int index)> onSelect = {};

    QList<PcPartSource> all() const { return takes + cuts + cams; }
};

/// As "01:15"; there is no field for hours.
QString timecodeText(qint64 milliseconds);
/// As "1:15".
QString lengthText(double seconds);
/// The frame that is lit at that position, a little ahead of its scene; -1 for none.
int activeStepAt(const QList<PcProcessFrame>& frames, qint64 milliseconds);

} // namespace sv
