/*
 * Turns the JSON of quotes and jobs, and the flags of the page, into the prices, counts and
 * sentences that the diary shows. Nothing here keeps state, so the same input gives the same text
 * in the same language. Quotes are read strictly: a charge or currency that does not fit makes the
 * price throw and the validity check fail. Job states are compared as plain text, and one that is
 * not listed falls through to an empty title, the idle notice or the waiting label.
 */
#include "makeup_film/diary/film_texts.h"

#include "base/errors.h"
#include "cloud/api/ids.h"
#include "core/language/tr.h"

namespace sv {
namespace {

// Amounts are neither rounded nor parsed from text: 19.0 and "19" both give nothing, as a null
// does.
std::optional<qint64> wholeNumber(const Json& value) {
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_number_unsigned() && value.get<quint64>() <= quint64(INT64_MAX))
        return qint64(value.get<quint64>());
    return std::nullopt;
}

bool isKnownCurrency(const QString& currency) {
    return currency == "POINTS" || currency == "USD" || currency == "KRW";
}

QString stateOf(const Json& job) {
    return textAt(job, "state");
}

} // namespace

QString makeupFilmCost(const Json& quote) {
    const std::optional<qint64> charge = wholeNumber(valueAt(quote, "userCharge"));
    const QString currency = textAt(quote, "currency");
    // The sign has to be tested before the arithmetic below: `%` keeps it, so a charge of -5 would
    // read "USD 0.-5".
    if (!charge || *charge < 0 || !isKnownCurrency(currency))
        throw FormatError("Unconfirmed cost");
    if (currency == "POINTS")
        return QString::number(*charge) + " P";
    // Dollars are charged in cents: 1999 gives 19 and 99, "USD 19.99". The remainder is padded to
    // two digits, so 1905 gives "USD 19.05" and not "USD 19.5".
    if (currency == "USD")
        return "USD " + QString::number(*charge / 100) + "." +
               QString::number(*charge % 100).rightJustified(2, '0');
    return "KRW " + QString::number(*charge);
}

bool isValidMakeupQuote(const Json& quote, qint64 nowMs) {
    if (!quote.is_object() || !valueAt(quote, "id").is_string())
        return false;
    const std::optional<qint64> charge = wholeNumber(valueAt(quote, "userCharge"));
    const std::optional<qint64> expires = wholeNumber(valueAt(quote, "expires"));
    // Charge and currency pass the same tests as in `makeupFilmCost`, so a quote accepted here
    // does not make that function throw. The expiry itself is already too late: with "expires" at
    // 1000, 999 is accepted and 1000 is not.
    return charge && *charge >= 0 && isKnownCurrency(textAt(quote, "currency")) && expires &&
           nowMs < *expires;
}

int cutCount(const Json& job) {
    int count = 0;
    // Entries that are no objects are skipped here and in `finishedCuts`, so the finished count
    // cannot exceed this one. A completed cut with an "assetId", a completed one without and a
    // null give 2 cuts, 1 of them finished.
    for (const Json& cut : listAt(job, "cuts"))
        count += cut.is_object() ? 1 : 0;
    return count;
}

int finishedCuts(const Json& job) {
    int count = 0;
    for (const Json& cut : listAt(job, "cuts"))
        count +=
            cut.is_object() && textAt(cut, "state") == "completed" && valueAt(cut, "assetId").is_string();
    return count;
}

QString makeupProgressTitle(const Json& job, bool recheck) {
    const QString state = stateOf(job);
    // This test comes before `recheck`, so a job in any other state has no title even while it is
    // being checked again.
    if (state != "queued" && state != "generating" && state != "editing")
        return {};
    if (recheck)
        return koEn("생성 상태 확인 중", "Checking generation status");
    if (state == "editing")
        return koEn("영상 마무리 중", "Finishing your video");
    if (state == "queued")
        return koEn("영상 생성 대기 중", "Waiting to generate your video");
    return koEn("영상 생성 중", "Generating your video");
}

QString makeupFilmNotice(const Json& job, bool recheck) {
    const QString state = stateOf(job);
    // A recheck hides the state altogether, also "completed" and "failed", because what was last
    // read may be out of date.
    if (recheck)
        return translatable("진행 상황을 다시 확인하고 있어요.");
    if (state == "queued")
        return translatable("제작을 기다리고 있어요.");
    if (state == "submitting" || state == "polling" || state == "generating")
        return translatable("메이크업 영상을 만들고 있어요.");
    if (state == "editing")
        return translatable("장면을 연결하고 있어요.");
    // A film named under an id that is none cannot be fetched, however often it is read.
    if (state == "completed" && valueAt(job, "master").is_string() && !isServiceId(textAt(job, "master")))
        return translatable(
            "필름이 받을 수 없는 형태로 와서 가져오지 못했어요. ‘다른 콘셉트로 만들기’로 다시 "
            "시작해 주세요.");
    // Also reached when "master" is missing or is no text; only a text that is no service id gets
    // the notice above.
    if (state == "completed")
        return translatable("나의 필름이 완성됐어요.");
    // A failed film is not hidden behind the idle line: the member is told so, and how to go on.
    if (state == "failed")
        return translatable("필름을 만들지 못했어요. ‘다른 콘셉트로 만들기’로 다시 시작해 주세요.");
    if (state == "attention" || state == "edit_attention")
        return translatable("진행 상황을 다시 확인하고 있어요.");
    // Any state not named above ends here, an empty one included.
    return translatable("사진을 고르고 나만의 메이크업 필름을 만들어 보세요.");
}

QString makeupCutLabel(const QString& state) {
    if (state == "completed")
        return translatable("완료");
    if (state == "generating" || state == "submitting" || state == "polling")
        return translatable("제작 중");
    if (state == "failed" || state == "unknown")
        return translatable("확인 필요");
    // An unfamiliar state reads as waiting, not as a problem.
    return translatable("대기");
}

// The first test that holds decides, so the order is part of the meaning. A finished film has both
// a job and a master, and `hasMaster` must come before `hasJob` or the member would be sent to the
// shot list instead of the film. From `hasPhoto` on, the tests follow the steps of the draft:
// photo, production, quote, consents, submission. With a photo but neither a quote nor consents,
// the text is about the quote.
std::pair<QString, QString> makeupNextStep(const MakeupStepInput& in) {
    if (in.recheck)
        return {"미리보기나 진행 상태를 다시 확인하려면 새로고침 화살표를 누르세요.",
                "Tap the refresh arrow to check the preview or the current job again."};
    if (in.hasMaster)
        return {"영상이 완성됐어요. 아래 ‘영상 보기’를 눌러주세요.",
                "Your video is ready. Tap View video below."};
    if (in.hasJob && in.backgroundJobs)
        return {"아래에서 완료된 장면 수를 확인하세요. 화면을 나가도 MY에서 필름을 다시 열 수 있어요.",
                "Scroll down to see how many shots are ready. You can return to your film from MY."};
    if (in.hasJob)
        return {"아래에서 장면 상태를 확인하세요. 완성되면 ‘영상 보기’를 눌러주세요.",
                "Check the shot sequence below. View video appears when the finished film is available."};
    if (in.busy)
        return {"요청을 확인하고 있어요. 잠시 기다려 주세요.", "Checking your request. Please wait."};
    if (!in.hasPhoto)
        return {"‘사진 선택’에서 내 사진을 고르고 원하는 동작을 선택해 주세요.",
                "Choose your photo, then select a motion."};
    if (!in.productionEnabled)
        return {"사진이 준비됐어요. 지금은 동작 카드의 샘플을 둘러볼 수 있어요. 제작 연결이 확인되면 비용을 "
                "볼 수 있습니다.",
                "Your photo is ready. Explore the motion samples while production is unavailable. The cost "
                "can be "
                "checked when production is available."};
    if (!in.quoteValid)
        return {
            "동작 카드를 눌러 원하는 장면을 살펴보세요. 아래 ‘이미지 변환·비용 확인’에서 스타일 사진을 "
            "고르고, 변환 결과를 "
            "확인한 뒤 영상 제작 조건을 불러와요.",
            "Tap a motion card to explore the look. Then tap Check cost below to send the selected photo and "
            "request the production terms."};
    if (!in.consentsGiven)
        return {"아래 제작 비용과 사진 처리 범위를 읽어 보세요. 공개 범위가 표시되면 그것도 확인하고, 원하는 "
                "경우에만 동의하세요.",
                "Read the cost and how your photo will be processed. If sharing terms appear, review those "
                "too and "
                "decide whether to agree."};
    if (in.canSubmit)
        return {"준비가 끝났어요. 실제로 제작을 시작하려면 아래 ‘내 사진으로 만들기’를 누르세요.",
                "You’re ready. Tap Make with my photo below when you want to start production."};
    // Everything asked for above is there, yet the job cannot be submitted at the moment.
    return {
        "제작 버튼이 열리면 요청할 수 있어요. 그전에는 사진·비용·제작 조건을 확인하세요.",
        "Check your photo, cost and production terms. You can start when the creation button is available."};
}

} // namespace sv
