/*
 * Turns the desk's state into the words and rows that the console shows. `refresh` rebuilds the
 * four row lists from the desk, the route and the clips, and then emits `refreshed` for the plain
 * properties. Nothing is cached here, so a change to the desk or the clips shows only after the
 * next `refresh`.
 */
#include "camera/console/ptz_console_model.h"

#include <QVector3D>

namespace sv {
namespace {

// Times count in milliseconds: 4200 with one decimal gives "4.2".
QString secondsText(Duration time, int decimals) {
    return QString::number(double(time.count()) / 1000, 'f', decimals);
}

} // namespace

QString PtzConsoleModel::recBadge() const {
    // Both numbers are padded with zeros to keep the badge's width steady: 4200 ms of an 8 second
    // take reads "REC 04.2 / 08".
    return QString("REC %1 / %2")
        .arg(secondsText(desk_.elapsed(), 1), 4, '0')
        .arg(route_.seconds, 2, 10, QChar('0'));
}

QString PtzConsoleModel::playBadge() const {
    return "▶ " + secondsText(desk_.elapsed(), 1) + "s";
}

QString PtzConsoleModel::recordLabel() const {
    return recording() ? koEn("녹화 멈춤", "Stop") : koEn("%1초 녹화", "Rec %1s").arg(route_.seconds);
}

QString PtzConsoleModel::contiHeading() const {
    return koEn("녹화 콘티 · %1컷", "Recorded conti · %1").arg(desk_.conti().cues.size());
}

// The framings go out before `program` does, so that a camera has its framing by the time it is cut to.
void PtzConsoleModel::refresh() {
    cameras_.setRows(cameraRows());
    presets_.setRows(presetRows());
    segments_.setRows(segmentRows());
    contiLines_.setRows(contiRows());
    emit refreshed();
}

QList<QVariantMap> PtzConsoleModel::cameraRows() const {
    QList<QVariantMap> rows;
    // Cameras are numbered from 1, and the number is also the row's key.
    for (int n = 1; n <= cameraCount; ++n) {
        const PtzSource source = route_.sourceOf(n);
        const PtzState& state = desk_.state(n);
        rows.append({{"key", n},
                     {"still", source.still},
                     {"poster", source.poster},
                     {"player", QVariant::fromValue(clips_.player(source.video))},
                     {"framing", QVector3D(float(state.pan), float(state.tilt), float(state.zoom))},
                     {"caption", camShort(route_.camLabels, n) + " · " + lensOf(n, state)}});
    }
    return rows;
}

QList<QVariantMap> PtzConsoleModel::presetRows() const {
    // The route's own names win, and the studio's defaults fill in. The defaults are indexed from
    // 0, so camera 1 reads entry 0. Cutting to another camera therefore changes the names.
    const ShotNames names =
        route_.shotNames.value(program(), studioCams().at(size_t(program() - 1)).shotNames);
    QList<QVariantMap> rows;
    for (int slot = 0; slot < PtzDesk::presetCount; ++slot) {
        rows.append({{"key", slot},
                     {"letter", QString("QWE").mid(slot, 1)},
                     {"name", names.at(size_t(slot)).text()},
                     {"stored", desk_.hasPreset(slot)}});
    }
    return rows;
}

QList<QVariantMap> PtzConsoleModel::segmentRows() const {
    const Conti& timeline = desk_.timeline();
    QList<QVariantMap> rows;
    const auto add = [&](qsizetype key, const ContiSegment& segment) {
        rows.append({{"key", key},
                     {"cam", segment.cam},
                     {"start", shareOfTake(segment.start)},
                     {"length", shareOfTake(segment.length)}});
    };
    for (const ContiSegment& segment : timeline.segments())
        add(rows.size(), segment);
    // Fills the bar to the end of the take. With 4 of 10 seconds used, the rest starts at 0.4 and
    // is 0.6 long; its key of -1 cannot clash with a segment's.
    if (timeline.length < desk_.takeLength())
        add(-1, {0, timeline.length, desk_.takeLength() - timeline.length});
    return rows;
}

QList<QVariantMap> PtzConsoleModel::contiRows() const {
    QList<QVariantMap> rows;
    for (const PtzCue& cue : desk_.conti().cuts()) {
        // A cut at 2500 ms begins with "2.50s". The framing comes from the cue and not from the
        // camera's present state, so later moves do not alter the line.
        const QString text = QString("%1s  CAM %2 %3  ·  %4")
                                 .arg(secondsText(cue.t, 2), QString::number(cue.cam),
                                      camShort(route_.camLabels, cue.cam), readoutOf(cue.cam, cue.state));
        rows.append({{"key", rows.size()}, {"cam", cue.cam}, {"text", text}});
    }
    return rows;
}

} // namespace sv
