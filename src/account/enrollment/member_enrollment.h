#pragma once

#include "ui/navigation/screen_model.h"

#include <QDate>

namespace sv::MemberEnrollment {

/// The gate before work that needs an active membership. Opens the login page for a guest and the enrollment
/// page for a missing step. True only when the membership is active and `from` is still current. Never fails.
Task<bool> ensure(ScreenModel* from, std::optional<QDate> initialBirth = {});

} // namespace sv::MemberEnrollment
