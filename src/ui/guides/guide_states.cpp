/*
 * Supplies the speaker and the opening rule for two kinds of guide. Page guides ask the history of
 * the current account's store, character guides the computer's.
 */
#include "ui/guides/guide_states.h"

#include "core/language/app_language.h"
#include "ui/guides/guide_history.h"

#include <QJSValue>

namespace sv {

GuideCharacter::Value PageGuideState::speaking() const {
    return guideCharacterFor(pageKey_, GuideCharacter::Value(speaker_));
}

void PageGuideState::review() {
    restore(services().get<GuideHistories>().of(services().get<AppLanguage>().store()), pageKey_);
}

GuideCharacter::Value CharacterGuideState::speaking() const {
    return guideCharacterFor(screenId_, GuideCharacter::Value(character_));
}

void CharacterGuideState::review() {
    restore(services().get<GuideHistories>().of(nullptr), screenId_);
    // This must follow `restore`, which may fold the guide. Source texts and parameters are
    // compared, not translations, so a change of language announces nothing again.
    if (announceNew_ && !announced_.contains(message())) {
        announced_ << message();
        setOpen(true);
    }
}

GuideMessage CharacterGuideState::message() const {
    // A QML array can arrive wrapped in a `QJSValue`; a single string becomes a list of one.
    const bool script = message_.metaType() == QMetaType::fromType<QJSValue>();
    GuideMessage message{(script ? message_.value<QJSValue>().toVariant() : message_).toStringList()};
    for (auto param = params_.begin(); param != params_.end(); ++param)
        message.params.insert(param.key(), param->toString());
    return message;
}

} // namespace sv
