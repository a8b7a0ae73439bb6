#pragma once

#include "ui/guides/guide_character.h"
#include "ui/navigation/screen_part.h"

namespace sv {

/// Behind `GlamCharacterTip`: one tip of a named set, drawn at random. An unknown set has an empty text.
class CharacterTipState : public ScreenPart {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tipKey MEMBER tipKey_ WRITE setTipKey NOTIFY changed)
    Q_PROPERTY(int speaking READ speaking NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    void setTipKey(const QString& key);
    GuideCharacter::Value speaking() const;
    QString name() const { return guideName(speaking()).toUpper(); }
    QString text() const;

    /// Always another tip.
    Q_INVOKABLE void next();

private:
    QString tipKey_;
    qsizetype index_ = 0;
};

} // namespace sv
