/*
 * Turns a page's description of its part into the row lists and texts that QML reads. Each
 * `changed` runs refresh(), which calls describe(), hands the result to the monitor with setPart()
 * and rebuilds the lists from part(). A change of the monitor rebuilds only the steps, since they
 * belong to the selected source.
 */
#include "desktop/monitor/pc_part_model.h"

#include "platform/platform.h"
#include "ui/video/video_sources.h"

namespace sv {

void PcPartModel::start() {
    follow(*this, &ScreenModel::changed, [this] { refresh(); });
    follow(*this, &PcMonitorModel::monitorChanged, [this] { refreshSteps(); });
    refresh();
}

bool PcPartModel::showsProcess() const {
    const auto hasFrames = [](const PcPartSource& source) { return !source.frames.isEmpty(); };
    // A part with cameras shows no process, even if one of its sources has frames.
    return part().cams.isEmpty() && std::ranges::any_of(part().all(), hasFrames);
}

QString PcPartModel::film(const QString& key, const QString& packaged) const {
    const QString replacement = pcMedia(key, "video", {});
    return replacement.isEmpty() ? pcLocalVideoPath(platform().folders, packaged) : replacement;
}

// Takes a copy, since running it may describe the part anew.
void PcPartModel::run(PcAction action) {
    // An action without a function is legal, and calling an empty std::function would throw.
    if (action.run)
        action.run();
}

void PcPartModel::refresh() {
    setPart(describe());
    const PcPart& now = part();
    takes_.setRows(rowsOf(now.takes, 0));
    // Keys run on across the three lists in the order of PcPart::all(): with 3 takes, 4 cuts and 5
    // cameras, takes get 0–2, cuts 3–6 and cameras 7–11.
    cuts_.setRows(rowsOf(now.cuts, now.takes.size()));
    cams_.setRows(rowsOf(now.cams, now.takes.size() + now.cuts.size()));

    QVariantList facts;
    for (const PcFact& fact : now.facts)
        facts.append(QVariantMap{{"label", fact.label}, {"value", fact.value}});
    const auto labelOf = [](const PcAction& action) { return action.run ? action.label : QString(); };
    texts_ = {{"kicker", now.kicker},
              {"title", now.title},
              {"description", now.description},
              {"factsTitle", now.factsTitle},
              {"facts", facts},
              {"primary", labelOf(now.primary)},
              {"secondary", labelOf(now.secondary)}};
    // Comes last, so that listeners find the rows and texts already renewed.
    emit partChanged();
}

void PcPartModel::refreshSteps() {
    QList<QVariantMap> rows;
    const auto add = [&](int frame, const QString& image, const QString& time) {
        rows.append({{"key", frame}, {"image", image}, {"time", time}, {"held", holdsStill(image)}});
    };
    if (!source().start.isEmpty())
        add(-1, source().start, pcTr("이미지", "Image"));
    for (int i = 0; const PcProcessFrame& frame : source().frames)
        add(i++, frame.image, lengthText(frame.seconds));
    steps_.setRows(rows);
}

QList<QVariantMap> PcPartModel::rowsOf(const QList<PcPartSource>& sources, qsizetype firstIndex) const {
    QList<QVariantMap> rows;
    for (const PcPartSource& source : sources) {
        const bool hasVideo = !source.video.isEmpty();
        // An unknown length stays empty, and trimmed() then drops the space behind the tag's word:
        // 75 seconds give "Film 1:15", 0 gives "Film".
        const QString length = source.seconds > 0 ? lengthText(source.seconds) : QString();
        rows.append(
            {{"key", int(firstIndex + rows.size())},
             {"editKey", source.editKey},
             {"number", source.number.isEmpty() ? QString::number(source.cam) : source.number},
             {"title", source.title},
             {"subtitle", source.subtitle},
             {"image", source.image},
             {"hasVideo", hasVideo},
             {"length", length},
             {"tag", hasVideo ? (pcTr("영상", "Film") + " " + length).trimmed() : pcTr("스틸", "Still")}});
    }
    return rows;
}

} // namespace sv
