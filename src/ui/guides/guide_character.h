#pragma once

#include <QObject>
#include <QQmlEngine>

namespace sv {

/// Vevu explains how to use a screen; Vuv speaks of features, accounts, files and errors.
namespace GuideCharacter {
Q_NAMESPACE
QML_ELEMENT
enum Value { Vevu, Vuv };
Q_ENUM_NS(Value)
} // namespace GuideCharacter

/// What a page guide asks for. The partner is Vuv.
namespace CorvelGuideSpeaker {
Q_NAMESPACE
QML_ELEMENT
enum Value { Vevu = GuideCharacter::Vevu, Partner = GuideCharacter::Vuv };
Q_ENUM_NS(Value)
} // namespace CorvelGuideSpeaker

/// Some ids have a fixed speaker, whoever the screen prefers.
GuideCharacter::Value guideCharacterFor(const QString& screenId,
                                        GuideCharacter::Value preferred = GuideCharacter::Vevu);

QString guidePortraitAsset(GuideCharacter::Value character);

class GuideArt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static QString portrait(int character) {
        return guidePortraitAsset(GuideCharacter::Value(character));
    }
};

/// In Korean, or in English for every other language.
QString guideName(GuideCharacter::Value character);

} // namespace sv
