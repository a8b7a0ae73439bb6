#pragma once

#include "ui/guides/guide_character.h"
#include "ui/navigation/screen_part.h"

namespace sv {

class BasicGuideHistory;
class GuideBoard;

/// What every guide has: a speaker, a text, a place on the `GuideBoard`, and a fold that a history can open.
///
/// A guide counts as met only once it is visible. Hiding it is as good as removing it, so that it starts
/// afresh when it is shown again; a page that covers it changes nothing.
class GuideVoice : public ScreenPart {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int speaking READ speaking NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)

public:
    ~GuideVoice() override;

    virtual GuideCharacter::Value speaking() const { return GuideCharacter::Vevu; }
    virtual QString text() const = 0;
    QString name() const { return guideName(speaking()); }
    bool isOpen() const { return open_; }

    Q_INVOKABLE void toggle() { setOpen(!open_); }

signals:
    /// One of the guide's settings has a new value.
    void configured();
    void openChanged();

protected:
    void classBegin() override;
    void componentComplete() override;

    /// Runs while the guide shows, after it has appeared and after a change of its settings or the language.
    virtual void review() {}
    virtual void forget() {}

    /// Folds the guide and asks `history` whether to open it, unless it has asked that history about `id`
    /// before.
    void restore(std::shared_ptr<BasicGuideHistory> history, const QString& id);
    /// An answer of the history that is still to come no longer counts.
    void setOpen(bool open);

private:
    static Task<> awaitClaim(QPointer<GuideVoice> guide, int generation, Task<bool> claim);
    void refreshSoon();
    void refresh();

    std::shared_ptr<GuideBoard> board_;
    std::shared_ptr<BasicGuideHistory> history_;
    QString claimedId_;
    bool open_ = false;
    bool refreshDue_ = false;
    int generation_ = 0;
};

} // namespace sv
