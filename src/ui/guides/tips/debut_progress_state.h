/*
 * Holds three settings and a tick counter, from which the getters compute what is shown. A new
 * setting emits `configured`, which is passed on as `changed` once the component is complete.
 */
#pragma once

#include "ui/guides/guide_character.h"
#include "ui/navigation/screen_part.h"

namespace sv {

/// Behind `GlamDebutProgress`: the step count, and the lines that the guides take turns to say while it
/// shows.
class DebutProgressState : public ScreenPart {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int step MEMBER step_ NOTIFY configured)
    Q_PROPERTY(int total MEMBER total_ NOTIFY configured)
    Q_PROPERTY(bool withPhoto MEMBER withPhoto_ NOTIFY configured)
    Q_PROPERTY(int speaking READ speaking NOTIFY changed)
    Q_PROPERTY(QString stepLine READ stepLine NOTIFY changed)
    Q_PROPERTY(QString speakerLine READ speakerLine NOTIFY changed)

public:
    GuideCharacter::Value speaking() const { return line().first; }
    QString stepLine() const;
    QString speakerLine() const { return guideName(speaking()) + " · " + line().second; }

signals:
    void configured();

protected:
    void componentComplete() override;

private:
    void restart();
    // Speaker and words come as one pair, so that `speaking` and `speakerLine` agree for the same
    // counter.
    std::pair<GuideCharacter::Value, QString> line() const;

    int step_ = 1;
    int total_ = 8;
    bool withPhoto_ = false;
    // Ticks since the last restart; `line` takes the remainder, so it need not be wrapped.
    int counter_ = 0;
    Timer rotation_;
};

} // namespace sv
