#pragma once

#include "base/time/clock.h"
#include "routes/common_routes.h"

#include <QDate>

#include <optional>

/// Ages are counted on Korea's calendar, wherever the member is.
namespace sv {

/// Younger people cannot enroll at all, and people of this age only with a guardian's consent.
inline constexpr int youngestMember = 13;

QDate todayInKorea(const Clock& clock);

/// Full years. Born on February 29, one grows older on March 1 in other years.
int memberAge(QDate birth, QDate today);

/// Signing in has no age check; signing up needs an age at which no guardian is involved.
bool canSubmitAccount(std::optional<QDate> birth, bool signingUp, QDate today);

/// The caption of the birth date button, such as "2010.3.7".
QString birthLabel(std::optional<QDate> birth);
DatePickerRoute birthPicker(const QString& helpText, std::optional<QDate> birth, QDate today);

} // namespace sv
