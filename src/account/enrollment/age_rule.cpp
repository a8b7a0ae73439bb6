#include "account/enrollment/age_rule.h"

#include "core/language/tr.h"

namespace sv {

QDate todayInKorea(const Clock& clock) {
    return clock.now().toOffsetFromUtc(9 * 3600).date();
}

int memberAge(QDate birth, QDate today) {
    const bool beforeBirthday = std::pair(today.month(), today.day()) < std::pair(birth.month(), birth.day());
    return today.year() - birth.year() - (beforeBirthday ? 1 : 0);
}

bool canSubmitAccount(std::optional<QDate> birth, bool signingUp, QDate today) {
    return !signingUp || (birth && memberAge(*birth, today) > youngestMember);
}

QString birthLabel(std::optional<QDate> birth) {
    return birth ? birth->toString("yyyy.M.d") : tr("생년월일 선택");
}

DatePickerRoute birthPicker(const QString& helpText, std::optional<QDate> birth, QDate today) {
    return {.helpText = helpText,
            .first = QDate(today.year() - 120, 1, 1),
            .last = today,
            .initial = birth.value_or(today.addYears(-18))};
}

} // namespace sv
