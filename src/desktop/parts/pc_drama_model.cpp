/*
 * Shows the sofa scene or a chosen set on one page. The shell holds the chosen id and the strip's
 * scroll position; choose() writes the id and emits the shell's `changed`, describe() copies it to
 * shownSet_ and builds the part, and the `partChanged` that follows rebuilds the strip. An empty
 * or unknown id leads to the sofa scene.
 */
#include "desktop/parts/pc_drama_model.h"

#include "cloud/content/asset_index.h"
#include "desktop/sets/set_destinations.h"
#include "desktop/shell/pc_shell_state.h"
#include "platform/platform.h"
#include "ui/video/video_sources.h"

namespace sv {
namespace {

constexpr double sofaTakeSeconds = 5.2;

// Searches the listed sets only, so the id of a studio set gives null here.
const DramaSet* findSet(const QString& setId) {
    const auto found = std::ranges::find(dramaSets(), setId, &DramaSet::setId);
    return found == dramaSets().end() ? nullptr : &*found;
}

} // namespace

void PcDramaModel::start() {
    follow(shell(), &PcShellState::changed);
    // Must be connected before the base start(), whose refresh() emits the first partChanged;
    // otherwise the strip would stay empty until the next one.
    follow(*this, &PcPartModel::partChanged, [this] { refreshStrip(); });
    PcIdolPartModel::start();
}

PcShellState& PcDramaModel::shell() const {
    return service<PcShellState>();
}

double PcDramaModel::stripScroll() const {
    return shell().stripScroll;
}

void PcDramaModel::setStripScroll(double position) {
    shell().stripScroll = position;
}

void PcDramaModel::choose(const QString& setId) {
    // A listed set without PC stills opens its own page and leaves the shell's choice as it was.
    // An empty id finds no set and so returns to the sofa scene.
    if (const DramaSet* set = findSet(setId); set && !dramaSetsWithPcStills().contains(setId))
        return openSetPage(*this, *set);
    shell().dramaSet = setId;
    emit shell().changed();
}

PcPart PcDramaModel::describe() {
    // exchange() stores the new id and returns the old one: going from "" to "retro-1920" differs
    // and resets the monitor, while a refresh with the same id does not.
    if (std::exchange(shownSet_, shell().dramaSet) != shell().dramaSet)
        resetMonitor();
    const DramaSet* set = findSet(shownSet_);
    return set ? partOfSet(*set) : sofaPart();
}

PcPart PcDramaModel::sofaPart() {
    const auto still = [this](const QString& name, const QString& title, const QString& picture) {
        const QString key = "pc.drama." + name;
        return PcPartSource{
            .editKey = key, .title = title, .image = thumbnail(key, "assets/pc_16x9/" + picture)};
    };
    const auto take = [this](PcPartSource source, const QString& subtitle, const QString& video,
                             double seconds) {
        source.subtitle = subtitle;
        source.video = film(source.editKey, "04_drama/" + video);
        source.seconds = seconds;
        return source;
    };

    const DramaSet& sofa = sofaStudioSet();
    PcPart part = partOfSet(sofa);
    part.kicker = pcTr("스튜디오 · 드라마 파트", "Studio · drama part");
    part.title = pcTr("0교시, 소파 대화", "Period Zero, Sofa Talk");
    part.description = pcTr("소파 세트에서 두 사람이 나누는 대화. 카메라 5대로 촬영합니다.",
                            "Two people talking on the sofa set, shot with five cameras.");
    part.takes = {
        take(still("zero", pcTr("0교시 본편", "Period Zero"), "06_drama/duo_front_hall.jpg"),
             pcTr("전체 장면", "The full scene"), "drama_0gyosi_30s.mp4", 30),
        take(still("master", pcTr("마스터 숏", "Master shot"), "06_drama/duo_master.jpg"),
             pcTr("카메라 2 · 정면 투샷", "Camera 2 · front two-shot"), "drama_two_master.mp4",
             sofaTakeSeconds),
        take(still("cu", pcTr("클로즈업", "Close-up"), "06_drama/duo_cu.jpg"),
             pcTr("카메라 3 · 리버스", "Camera 3 · reverse"), "drama_two_cu.mp4", sofaTakeSeconds),
    };
    part.cuts = {
        still("cut.1", pcTr("백스테이지", "Backstage"), "10_lookbook_videos/film_13.jpg"),
        still("cut.2", pcTr("부감 클로즈", "High close"), "06_drama/duo_high_close.jpg"),
        still("cut.3", pcTr("로우 와이드", "Low wide"), "06_drama/duo_low_wide.jpg"),
        still("cut.4", pcTr("체육관", "The gym"), "06_drama/duo_gym.jpg"),
    };
    part.cuts[0].video = pcLocalVideoPath(platform().folders, "01_main_16x9/film_13.mp4");
    part.cuts[0].seconds = 10;
    for (PcPartSource& cam : part.cams) {
        cam.title = pcTr(sofa.camLabels[cam.cam]);
        // The 5.2 seconds hold for local takes only; a missing or https video has an unknown
        // length, 0.
        cam.seconds = cam.video.isEmpty() || isHttpsAddress(cam.video) ? 0 : sofaTakeSeconds;
    }
    // partOfSet() selects index 1, which would be the master shot now that takes come first; 0 is
    // the full scene.
    part.initial = 0;
    part.secondary = {pcTr("세트 배치도 보기", "See the set map"), [this] { openSofaStudio(*this); }};
    part.onPtz = [this](int cam) { open(openDramaSofaPtz(services(), cam)); };
    return part;
}

void PcDramaModel::refreshStrip() {
    QList<QVariantMap> rows;
    const auto add = [&](const QString& key, const QString& title, const DramaSet& set, bool pictured) {
        // The sofa scene is number 1 and the first listed set 2, since size() is read before the
        // row is added. `lit` compares with shownSet_, so describe() must have run first.
        rows.append({{"key", key},
                     {"number", rows.size() + 1},
                     {"title", title},
                     {"image", pictured ? set.cam(services(), mainCamera) : QString()},
                     {"editKey", set.editKey(mainCamera)},
                     {"lit", key == shownSet_}});
    };
    add("", pcTr("0교시 · 소파 대화", "Period Zero · sofa talk"), sofaStudioSet(), true);
    for (const DramaSet& set : dramaSets())
        add(set.setId, pcTr(set.title), set, dramaSetsWithPcStills().contains(set.setId));
    strip_.setRows(rows);
}

} // namespace sv
