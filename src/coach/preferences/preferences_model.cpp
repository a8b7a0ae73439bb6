/*
 * Holds a learner's age band, tone and experience for one coaching field. The constructor reads
 * them from the store, and the getters turn each value into its index in the matching list.
 * `choose` changes the copy in memory, and `write` stores or resets it. While a write runs,
 * `saving_` turns both away.
 */
#include "coach/preferences/preferences_model.h"

#include "cloud/coaching/learner_preferences.h"
#include "core/store/corvel_store.h"

namespace sv {
namespace {

// Names other than the first two get the experience list, so `choose` also tests that its key
// exists.
const QList<PreferenceChoice>& choicesOf(std::string_view which) {
    return which == "ageBand" ? ageBandChoices() : which == "tone" ? toneChoices() : experienceChoices();
}

QVariantList listed(const QList<PreferenceChoice>& choices) {
    QVariantList entries;
    for (const PreferenceChoice& choice : choices)
        entries.append(QVariantMap{{"value", choice.value}, {"label", QString::fromUtf8(choice.label)}});
    return entries;
}

// A missing or unlisted value gives 0, the first choice.
int indexOf(const Json& choices, const char* which) {
    const QString value = textAt(choices, which);
    const auto& list = choicesOf(which);
    for (int index = 0; index < list.size(); ++index) {
        if (value == QString::fromUtf8(list[index].value))
            return index;
    }
    return 0;
}

} // namespace

CoachPreferencesModel::CoachPreferencesModel(ScreenContext context, CoachPreferencesRoute route)
    : ScreenModel(std::move(context)),
      field_(std::move(route.field)),
      choices_(coachLearnerContext(*store().data(), field_)) {}

QVariantList CoachPreferencesModel::ageBands() const {
    return listed(ageBandChoices());
}
QVariantList CoachPreferencesModel::tones() const {
    return listed(toneChoices());
}
QVariantList CoachPreferencesModel::experiences() const {
    return listed(experienceChoices());
}
int CoachPreferencesModel::ageBand() const {
    return indexOf(choices_, "ageBand");
}
int CoachPreferencesModel::tone() const {
    return indexOf(choices_, "tone");
}
int CoachPreferencesModel::experience() const {
    return indexOf(choices_, "experience");
}

QString CoachPreferencesModel::message() const {
    // The message is kept untranslated, so each read uses the current language.
    return message_.isEmpty() ? QString() : sv::tr(message_);
}

void CoachPreferencesModel::choose(const QString& which, int index) {
    const std::string key = which.toStdString();
    const auto& list = choicesOf(key);
    if (saving_ || !choices_.contains(key) || index < 0 || index >= list.size())
        return;
    choices_[key] = list[index].value;
    message_.clear();
    emit changed();
}

Task<> CoachPreferencesModel::write(bool reset) {
    // Tests and sets the flag in one step, so a second press during a write does nothing.
    if (std::exchange(saving_, true))
        co_return;
    message_.clear();
    emit changed();
    try {
        // Works on copies, so the change does not read the model's members while the page may be
        // closing.
        co_await store().change([field = field_, choices = choices_, reset](Json& state) {
            storeCoachPreferences(state, field, choices, reset);
        });
        if (isClosed())
            co_return;
        if (reset) {
            // An empty state yields the defaults that the page shows after a reset.
            choices_ = coachLearnerContext(Json::object(), field_);
            ++resetCount_;
        }
        message_ = reset ? translatable("초기화했습니다.") : translatable("저장했습니다.");
    } catch (const Failure&) {
        message_ = translatable("저장하지 못했습니다. 다시 시도해 주세요.");
    }
    saving_ = false;
    if (!isClosed())
        emit changed();
}

} // namespace sv
