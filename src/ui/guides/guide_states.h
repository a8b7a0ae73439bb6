#pragma once

#include "ui/guides/guide_message.h"
#include "ui/guides/guide_voice.h"

namespace sv {

/// Behind `VevuStepGuide`: a Korean source text with an English one for want of a translation.
class StepGuideState : public GuideVoice {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString koreanText MEMBER koreanText_ NOTIFY configured)
    Q_PROPERTY(QString englishText MEMBER englishText_ NOTIFY configured)

public:
    QString text() const override { return trOrEnglish(koreanText_, englishText_); }

private:
    QString koreanText_;
    QString englishText_;
};

/// Behind `CorvelPageGuide`, which opens once for each account.
class PageGuideState : public StepGuideState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pageKey MEMBER pageKey_ NOTIFY configured)
    Q_PROPERTY(int speaker MEMBER speaker_ NOTIFY configured)

public:
    GuideCharacter::Value speaking() const override;

private:
    void review() override;

    QString pageKey_;
    int speaker_ = CorvelGuideSpeaker::Vevu;
};

/// Behind `BasicCharacterGuide`, which opens once on this computer and, with `announceNew`, for each new
/// message.
class CharacterGuideState : public GuideVoice {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString screenId MEMBER screenId_ NOTIFY configured)
    /// A source text, or a list of them.
    Q_PROPERTY(QVariant message MEMBER message_ NOTIFY configured)
    Q_PROPERTY(QVariantMap params MEMBER params_ NOTIFY configured)
    Q_PROPERTY(int character MEMBER character_ NOTIFY configured)
    Q_PROPERTY(bool announceNew MEMBER announceNew_ NOTIFY configured)

public:
    GuideCharacter::Value speaking() const override;
    QString text() const override { return message().text().trimmed(); }

private:
    void review() override;
    void forget() override { announced_.clear(); }
    GuideMessage message() const;

    QString screenId_;
    QVariant message_;
    QVariantMap params_;
    int character_ = GuideCharacter::Vevu;
    bool announceNew_ = false;
    QList<GuideMessage> announced_;
};

} // namespace sv
