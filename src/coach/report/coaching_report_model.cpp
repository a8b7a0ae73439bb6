/*
 * Flattens the coaching JSON into one list of styled lines, from top to bottom: heading and focus,
 * criteria, today's exercises, next shooting task. The list is built afresh at each call, and a
 * gap line goes before each block.
 */
#include "coach/report/coaching_report_model.h"

namespace sv {
namespace {

QVariantMap line(const char* style, const QString& text) {
    return {{"style", style}, {"text", text}};
}

} // namespace

QVariantList CoachingReportModel::lines() const {
    // Inside a QObject class a bare tr would find QObject::tr; this local name makes the calls
    // below reach sv::tr.
    const auto tr = [](const QString& source) { return sv::tr(source); };
    QVariantList lines;
    lines << line("gap", {})
          << line("heading", textAt(coaching_, "basis") == u"survey" ? tr("설문 기반 · 나의 시작 계획")
                                                                     : tr("자료 기반 · 나의 코칭 노트"))
          << line("body", tr(textAt(coaching_, "focus")));
    for (const Json& criterion : listAt(coaching_, "criteria")) {
        if (!criterion.is_object())
            continue;
        // Any status but "observed", a missing one included, is shown as needing more material.
        const QString status =
            textAt(criterion, "status") == u"observed" ? tr("관찰 내용") : tr("추가 자료 필요");
        lines << line("gap", {}) << line("strong", tr(textAt(criterion, "name")) + " · " + status);
        if (const QString evidence = textForm(valueAt(criterion, "evidence")); !evidence.isEmpty())
            lines << line("body", tr(evidence));
    }
    lines << line("gap", {}) << line("heading", tr("오늘의 연습"));
    for (const Json& exercise : listAt(coaching_, "exercises")) {
        if (!exercise.is_object())
            continue;
        // With minutes of "5" the title ends in " · 5분", translated as one piece; without minutes
        // the separator goes too.
        const QString minutes = textForm(valueAt(exercise, "minutes"));
        lines << line("gap", {})
              << line("strong", tr(textAt(exercise, "title")) +
                                    (minutes.isEmpty() ? QString() : " · " + tr(minutes + "분")));
        // Numbering starts at 1 in each exercise, and the number stays outside the translated
        // text.
        int number = 0;
        for (const Json& step : listAt(exercise, "steps"))
            lines << line("body", QString::number(++number) + ". " + tr(textForm(step)));
        if (const QString check = textForm(valueAt(exercise, "successCheck")); !check.isEmpty())
            lines << line("body", tr("확인 포인트 · ") + tr(check));
    }
    lines << line("gap", {}) << line("heading", tr("다음 촬영 과제"))
          << line("body", tr(textAt(coaching_, "nextCapture")));
    return lines;
}

} // namespace sv
