/*
 * Builds one take for each sample film from a fixed table, skipping those that are hidden. Ids and
 * frame numbers form both the media keys and the packaged file names, so table and assets must
 * agree. With frames and no cameras, the part counts as showing a process.
 */
#include "desktop/parts/pc_part_models.h"

namespace sv {
namespace {

struct SampleFilm {
    QString id;
    KoEnText title;
    KoEnText subtitle;
    double seconds;
    QString video;
    /// The frame that serves as its poster.
    int poster;
    // The second at which each frame's scene starts; its place in the list, counted from 1, gives
    // the frame its name.
    QList<double> frames;
};

const QList<SampleFilm>& sampleFilms() {
    static const QList<SampleFilm> films{
        {"fashion",
         {"패션 필름", "Fashion film"},
         {"설원 · 챙모자와 롱코트", "Snowfield · brim hat and long coat"},
         10,
         "01_main_16x9/ad_fashion_film.mp4",
         5,
         {1.0, 3.6, 5.4, 6.8, 9.2}},
        {"suv",
         {"스튜디오 SUV", "Studio SUV"},
         {"스포트라이트 스튜디오 · 제품 광고", "Spotlight studio · product commercial"},
         15,
         "01_main_16x9/ad_studio_suv.mp4",
         2,
         {1.4, 4.4, 7.4, 10.8, 13.6}},
    };
    return films;
}

} // namespace

PcPart PcTheaterModel::describe() {
    PcPart part{.kicker = pcTr("숏드 극장", "THEATER"),
                .title = pcTr("특이한 영상 모음", "Special films"),
                .description = pcTr("광고처럼 이미지 한 장에서 시작해 완성한 영상.",
                                    "Films like commercials, made from a single image.")};
    for (const SampleFilm& sample : sampleFilms()) {
        const QString key = "pc.ad." + sample.id;
        // A hidden film leaves no gap: without "fashion", "suv" becomes source 0.
        if (pcHidden(key))
            continue;
        const auto packaged = [&sample](const QString& name) {
            return QString("assets/pc_16x9/05_studio/ad-%1-%2.jpg").arg(sample.id, name);
        };
        PcPartSource take{.editKey = key,
                          .title = pcTr(sample.title),
                          .subtitle = pcTr(sample.subtitle),
                          .image = thumbnail(key, packaged("f" + QString::number(sample.poster))),
                          .video = film(key, sample.video),
                          .seconds = sample.seconds,
                          .start = thumbnail(key + ".start", packaged("start"))};
        for (const double seconds : sample.frames) {
            // Named before it is added: with no frames yet it is "f1", so the first picture of
            // "fashion" is ad-fashion-f1.jpg with the key pc.ad.fashion.f1.
            const QString frame = "f" + QString::number(take.frames.size() + 1);
            take.frames.append({thumbnail(key + "." + frame, packaged(frame)), seconds});
        }
        part.takes.append(take);
    }
    return part;
}

} // namespace sv
