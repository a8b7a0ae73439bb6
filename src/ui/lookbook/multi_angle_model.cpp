/*
 * Supplies the multi-angle samples both as playlist items and as rows for display. Both come from
 * the same function, in the same order, so a row's index is also its place in the playlist.
 */
#include "ui/lookbook/multi_angle_model.h"

namespace sv {

// Built anew on each call, so that `koEn` picks the language at that moment.
QList<VideoItem> glamMultiAngleItems() {
    const auto sample = [](const QString& id, const QString& label) {
        return VideoItem{id, label, "assets/images/glam-" + id + ".mp4", "assets/images/glam-" + id + ".jpg"};
    };
    return {
        sample("multiangle-beat", koEn("비트 컷 · 1초마다 앵글 전환", "BEAT CUT · new angle every beat")),
        sample("multiangle-flow", koEn("플로우 · 2초씩 부드럽게", "FLOW · smooth 2-second switches")),
        sample("multiangle-wide", koEn("와이드 → 클로즈 · 무대에서 얼굴로", "WIDE → CLOSE · stage to face"))};
}

QVariantList MultiAngleModel::samples() const {
    QVariantList samples;
    for (const VideoItem& item : glamMultiAngleItems()) {
        // The title is split at its first " · ": "BEAT CUT · new angle every beat" gives the name
        // "BEAT CUT" and the description "new angle every beat". Each title needs that separator,
        // spaces included, in both languages.
        samples.append(QVariantMap{{"name", item.title.section(" · ", 0, 0)},
                                   {"description", item.title.section(" · ", 1)},
                                   {"poster", item.poster}});
    }
    return samples;
}

} // namespace sv
