// What the makeup diary shows: its template rows, its texts and its progress, read from the state.
#include "makeup_film/diary/makeup_film_model.h"

#include "cloud/catalogs/camera_cut_selection.h"
#include "makeup_film/diary/film_texts.h"
#include "makeup_film/diary/motion_table.h"

namespace sv {
namespace {

QString seconds(double value, int decimals) {
    return QString::number(value, 'f', decimals) + "s";
}

// A missing bound counts as 0, so a motion that carries only an "end" is as long as that end.
double lengthOf(const Json& motion) {
    return numberAt(motion, "end").value_or(0) - numberAt(motion, "start").value_or(0);
}

} // namespace

// Rows follow the order of `templates_` and are numbered from 1, motions that are not ready
// included, so a number here names the same motion as in `filmOrder`.
QVariantList MakeupFilmModel::templates() const {
    QVariantList rows;
    int number = 0;
    for (const Json& motion : templates_) {
        const QString id = textAt(motion, "id");
        QVariantMap row;
        row["id"] = id;
        row["number"] = ++number;
        row["title"] = motionTitle(motion);
        row["icon"] = motionIcon(id);
        row["poster"] = textAt(motion, "poster");
        row["ready"] = isTrueAt(motion, "ready");
        // Two decimals here, none in `filmOrder`: a start of 1.25 and an end of 4 read "2.75s" on
        // the row and "3s" in the order strip.
        row["length"] = isTrueAt(motion, "ready") ? seconds(lengthOf(motion), 2) : sv::tr("준비 중");
        // A remote preview has no path in the catalog yet; `loadMainPreview` fetches it when the
        // motion is opened, so the flag alone is enough.
        row["playable"] = isTrueAt(motion, "ready") &&
                          (valueAt(motion, "preview").is_string() || isTrueAt(motion, "previewRemote"));
        row["selected"] = id == state_->selected;
        QString cutState;
        if (state_->job) {
            // The first cut with this id decides the label. Without a job, or without such a cut,
            // the text stays empty.
            for (const Json& cut : listAt(*state_->job, "cuts")) {
                if (cut.is_object() && textAt(cut, "id") == id) {
                    cutState = sv::tr(makeupCutLabel(textAt(cut, "state")));
                    break;
                }
            }
        }
        row["cut"] = cutState;
        rows << row;
    }
    return rows;
}

QVariantList MakeupFilmModel::filmOrder() const {
    QVariantList rows;
    int number = 0;
    for (const Json& motion : templates_) {
        rows << QVariantMap{{"number", ++number},
                            {"icon", motionIcon(textAt(motion, "id"))},
                            {"length", isTrueAt(motion, "ready") ? seconds(lengthOf(motion), 0) : "—"}};
    }
    return rows;
}

QString MakeupFilmModel::cameraText() const {
    const CameraCutSelection camera = CameraCutSelection::fromJson(state_->camera);
    QString text = "CAM " + QString::number(camera.camera);
    // Only camera 4 has a second choice to name, and any jib cut other than "detail" reads as the
    // overhead view.
    if (camera.camera == 4)
        text += " · " + sv::tr(camera.jibCut == "detail" ? "립스틱·펜슬 디테일" : "전체 부감");
    return text;
}

QString MakeupFilmModel::totalLength() const {
    double total = 0;
    for (const Json& motion : templates_) {
        // One motion that is not ready withholds the whole sum, since a partial total would pass
        // for the film's length.
        if (!isTrueAt(motion, "ready"))
            return sv::tr("예상 총길이") + ": " + sv::tr("준비 중");
        // Lengths are added unrounded and rounded once at the end: three motions of 2.4 s give
        // "7s", although each shows as "2s" in `filmOrder`.
        total += lengthOf(motion);
    }
    return sv::tr("예상 총길이") + ": " + seconds(total, 0);
}

QString MakeupFilmModel::notice() const {
    // The order is the priority: a message set by the page, then the catalog's guide for the
    // phase, then the built-in notice.
    if (!message_.isEmpty())
        return sv::tr(message_);
    const QString phase = state_->phase();
    static const QStringList guided = {"photo", "queued", "generating", "editing", "completed", "delayed"};
    if (guided.contains(phase)) {
        const Json& guide = valueAt(objectAt(state_->catalog, "guides"), phase.toStdString());
        if (guide.is_object()) {
            // The guide is read in the member's language, then in English. A text of blanks only
            // counts as none and falls through to the built-in notice.
            QString text = textAt(guide, languageCode().toStdString());
            if (text.isEmpty())
                text = textAt(guide, "en");
            if (!text.trimmed().isEmpty())
                return text;
        }
    }
    // A recheck can be due without any job, so the notice below is also asked for with a null job.
    if (!hasJob() && !recheck())
        return {};
    return sv::tr(makeupFilmNotice(state_->job.value_or(Json()), recheck()));
}

QString MakeupFilmModel::stepGuide() const {
    // The quote is judged once, so the step and the flags below rest on one reading of it. Sharing
    // counts towards the consents only when the quote requires it.
    const bool valid = quoteValid();
    const auto [korean, english] = makeupNextStep({
        .recheck = recheck(),
        .hasMaster = hasMaster(),
        .hasJob = hasJob(),
        .backgroundJobs = state_->background,
        .busy = busy(),
        .hasPhoto = !photo().isEmpty(),
        .productionEnabled = state_->enabled,
        .quoteValid = valid,
        .consentsGiven = consent() && (!sharingRequired() || sharing()),
        .canSubmit = state_->canSubmit(),
    });
    const QString translated = sv::tr(korean);
    // A translation equal to its Korean source is taken as missing, and the English text that came
    // with the step is shown instead.
    const QString shown = languageCode() == "ko" || translated != korean ? translated : english;
    return (languageCode() == "ko" ? "루미 · " : "Vevu · ") + shown;
}

QString MakeupFilmModel::cutsDone() const {
    return hasJob() ? sv::tr("6개 중 {count}개 완료")
                          .replace("{count}", QString::number(finishedCuts(*state_->job)))
                    : QString();
}

bool MakeupFilmModel::quoteValid() const {
    // The clock is read at each call, so do not keep the answer. The methods below call this
    // before they dereference `quote`, which may be unset.
    return state_->quote && isValidMakeupQuote(*state_->quote, clock().millisecondsSinceEpoch());
}

QString MakeupFilmModel::balanceText() const {
    if (!quoteValid() || textAt(*state_->quote, "currency") != "POINTS")
        return {};
    return koEn("보유 포인트", "Points balance") + ": " +
           QString::number(integerAt(*state_->quote, "pointsBalance").value_or(0)) + " P";
}

QString MakeupFilmModel::costText() const {
    if (!quoteValid())
        return {};
    const Json& quote = *state_->quote;
    // A charge of 0 is called free only when the quote also marks it as verified; otherwise the
    // cost is written out. A missing charge is not 0.
    const bool free = integerAt(quote, "userCharge") == 0 && isTrueAt(quote, "zeroChargeVerified");
    return sv::tr("제작 비용") + ": " + (free ? sv::tr("무료") : makeupFilmCost(quote));
}

bool MakeupFilmModel::cannotAfford() const {
    // Only an explicit false blocks creation; a quote that leaves `canAfford` out does not.
    return quoteValid() && valueAt(*state_->quote, "canAfford") == Json(false);
}

bool MakeupFilmModel::sharingRequired() const {
    return quoteValid() && isTrueAt(*state_->quote, "publicSharingRequired");
}

QString MakeupFilmModel::scope() const {
    return sharingRequired() ? textAt(*state_->quote, "scope") : QString();
}

bool MakeupFilmModel::canCreate() const {
    // `canSubmit` covers the state's own conditions; the quote, the money, the consents and the
    // page's busy flag are added here.
    return state_->canSubmit() && quoteValid() && !cannotAfford() && consent() &&
           (!sharingRequired() || sharing()) && !busy();
}

QString MakeupFilmModel::progressTitle() const {
    return state_->job ? makeupProgressTitle(*state_->job, recheck()) : QString();
}

QString MakeupFilmModel::progressLine() const {
    // The title is empty without a job, so this check also guards the dereferences below.
    if (progressTitle().isEmpty())
        return {};
    return koEn("완료된 장면 ", "Scenes completed ") + QString::number(finishedCuts(*state_->job)) + " / " +
           QString::number(cutCount(*state_->job));
}

double MakeupFilmModel::progress() const {
    const int cuts = state_->job ? cutCount(*state_->job) : 0;
    // A job without cuts gives 0 instead of a division by zero. The cast keeps the fraction: 3 of
    // 6 cuts give 0.5.
    return cuts == 0 ? 0 : double(finishedCuts(*state_->job)) / cuts;
}

QString MakeupFilmModel::stillPoster() const {
    const Json* motion = selectedTemplate();
    return motion ? textAt(*motion, "poster") : QString();
}

} // namespace sv
