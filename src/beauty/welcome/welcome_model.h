#pragma once

#include "beauty/moods/mood_selection.h"
#include "core/language/ko_en_text.h"
#include "routes/beauty_routes.h"
#include "ui/navigation/screen_model.h"

#include <QDate>
#include <QVariantList>

namespace sv {

/// The entry page of one look: its stage picture, three moods and "CREATE MY LOOK". A guest goes through the
/// sign-in, whose restart reopens the page with `afterSignIn`, and which then carries on with the action.
class BeautyWelcomeModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString entryImage READ entryImage CONSTANT)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool signedIn READ isSignedIn NOTIFY changed)
    Q_PROPERTY(QVariantList moods READ moods NOTIFY changed)

public:
    BeautyWelcomeModel(ScreenContext context, BeautyWelcomeRoute route);

    const QString& entryImage() const { return entryImage_; }
    bool isBusy() const { return busy_; }
    QString message() const { return message_ ? message_->text() : QString(); }
    bool isSignedIn() const { return isMember(); }
    QVariantList moods() const;
    const QList<BeautyMoodSelection>& moodList() const { return moods_; }

    /// Runs once, when the page has arrived on top.
    Q_INVOKABLE void arrived();
    Q_INVOKABLE void createLook() { launch(continueToStudio({})); }
    Q_INVOKABLE void openAccount() { launch(signIn({}, BeautyEntryAction::Preview, {})); }
    Q_INVOKABLE void openMood(int index);
    Q_INVOKABLE void openDetail();
    Q_INVOKABLE void openFilmLanding();

    Task<> continueToStudio(std::optional<BeautyMoodSelection> mood);
    Task<> makeSelectedFilm(BeautyMoodSelection mood);

protected:
    void start() override;

private:
    bool isVerified() const;
    Task<> signIn(std::optional<QString> selectedAsset, BeautyEntryAction action,
                  std::optional<BeautyMoodSelection> choice);
    Task<bool> readyToCreate(std::optional<BeautyMoodSelection> mood, BeautyEntryAction action,
                             KoEnText unenrolled);
    Task<> askAge();
    Task<> chooseMood(BeautyMoodSelection mood);
    void setMessage(std::optional<KoEnText> message);
    void setBusy(bool busy);
    void readMoods();

    BeautyWelcomeRoute route_;
    QString entryImage_;
    QList<BeautyMoodSelection> moods_;
    bool busy_ = false;
    bool arrived_ = false;
    std::optional<KoEnText> message_;
    std::optional<QDate> birth_;
};

} // namespace sv
