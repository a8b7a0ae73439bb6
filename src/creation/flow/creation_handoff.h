#pragma once

#include "creation/flow/creation_draft.h"

namespace sv {

// What the wizard hands the studios it opens, made from the draft. Labels go out in Korean, untranslated.

/// The creation survey for one roster profile: the coaching card's request and the film studio's survey.
Json creationSurvey(const CreationDraft& draft, const Json& profile);

/// The quick studio's wish: outcome · style. taste labels. request as typed.
QString quickStudioWish(const CreationDraft& draft, const QString& styleTitle);
/// Only chic passes through; every other mood, and none, is nude.
QString quickStudioMood(const CreationDraft& draft);
/// Names one state of the inputs: the draft's id, ":" and its input revision.
QString quickStudioDraftId(const CreationDraft& draft);

/// A style's film plan with the coach's field, and with where it came from.
Json filmStudioPlan(Json stylePlan, const Json& profile, const QString& styleId, const CreationDraft& draft);

} // namespace sv
