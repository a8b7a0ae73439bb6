#pragma once

#include "cloud/jobs/poller.h"
#include "routes/coach_routes.h"
#include "ui/lists/row_model.h"
#include "ui/navigation/busy_lane.h"

#include <QSet>

namespace sv {

class BeautyApi;

/// The chat with one coach: Vevu passes on five questions, the member answers, the coach replies, an
/// animated picture may follow the third answer, and a complete conversation can be made into debut photos.
///
/// Only the id of the request that created the session is kept, under `storageKey`; everything else comes
/// from the service again at each opening. The media live in memory for the life of the page. A request
/// whose answer was lost is followed through the session, never sent again.
class CoachEngineModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString coachName READ coachName NOTIFY changed)
    Q_PROPERTY(QString coachPart READ coachPart NOTIFY changed)
    Q_PROPERTY(QString coachImage READ coachImage CONSTANT)
    Q_PROPERTY(bool loading READ isLoading NOTIFY changed)
    /// The status has come and no session exists: the start view.
    Q_PROPERTY(bool offersStart READ offersStart NOTIFY changed)
    Q_PROPERTY(bool hasSession READ hasSession NOTIFY changed)
    Q_PROPERTY(bool complete READ isComplete NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool consent READ consent WRITE setConsent NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY changed)
    /// Rows with key, kind ("vevu", "user", "coach" or "gif"), speaker, portrait, text, and for the picture
    /// state and mediaId.
    Q_PROPERTY(sv::RowModel* conversation READ conversation CONSTANT)
    /// The ready-made answers of the waiting question; `composing` tells whether one waits.
    Q_PROPERTY(QStringList chips READ chips NOTIFY changed)
    Q_PROPERTY(bool composing READ isComposing NOTIFY changed)
    /// Rows with key, state, mediaId and ready.
    Q_PROPERTY(sv::RowModel* images READ images CONSTANT)
    Q_PROPERTY(bool facePhotoChosen READ hasFacePhoto NOTIFY changed)
    Q_PROPERTY(int freeRemaining READ freeRemaining NOTIFY changed)
    Q_PROPERTY(int paidPoints READ paidPoints NOTIFY changed)
    /// Grows whenever a medium arrives, so that views read `media` again.
    Q_PROPERTY(int mediaRevision READ mediaRevision NOTIFY changed)

public:
    CoachEngineModel(ScreenContext context, CoachEngineRoute route);

    QString storageKey() const;
    QString coachName() const;
    QString coachPart() const;
    QString coachImage() const;
    /// The status is on its way, or a stored session that the service has not known yet is asked for again.
    bool isLoading() const { return (status_.is_null() && error_.isEmpty()) || restoring_; }
    bool offersStart() const {
        return status_.is_object() && !session_.is_object() && !restoreFailed_ && !restoring_;
    }
    bool hasSession() const { return session_.is_object(); }
    bool isComplete() const { return isTrueAt(session_, "complete"); }
    bool isBusy() const { return busy_.isBusy(); }
    bool consent() const { return consent_; }
    void setConsent(bool consent);
    const QString& error() const { return error_; }
    const QString& draft() const { return draft_; }
    void setDraft(const QString& draft);
    RowModel* conversation() { return &conversation_; }
    QStringList chips() const;
    bool isComposing() const { return waitingQuestion().is_object() && !isComplete(); }
    RowModel* images() { return &images_; }
    bool hasFacePhoto() const { return !facePhoto_.isEmpty(); }
    int freeRemaining() const;
    int paidPoints() const;
    int mediaRevision() const { return mediaRevision_; }
    /// The question number that waits for an answer.
    std::optional<qint64> next() const;
    const Json& session() const { return session_; }

    Q_INVOKABLE QByteArray media(const QString& mediaId) const { return media_.value(mediaId); }
    Q_INVOKABLE void begin();
    Q_INVOKABLE void send(const QString& text) { launch(answer(text)); }
    Q_INVOKABLE void makeImage(const QString& tier);
    Q_INVOKABLE void pickPhoto() { launch(choosePhoto()); }
    Q_INVOKABLE void save(const QString& mediaId);
    Q_INVOKABLE void announceVideo();

    /// For tests, as the page's controls run them.
    Task<> answer(QString text);
    Task<> image(QString tier);

signals:
    /// The list should show its end, after the next frame.
    void jumpDown();

private:
    /// The pace at which the page reads a session that it waits for.
    static constexpr Duration pollInterval = 5s;

    void start() override;
    void check() const;
    Task<> load();
    Task<> restore(QString id);
    Task<> createSession();
    Task<> sendAnswer(qint64 n, QString text);
    Task<> makeGif();
    Task<> requestImage(QString tier);
    Task<Json> poll(Poller* poller, std::function<bool(const Json&)> test);
    Task<Poll> pollOnce(std::function<bool(const Json&)> test, Json* found);
    Task<> loadMedia();
    Task<> choosePhoto();
    QString sessionPath() const;
    const Json& waitingQuestion() const;
    void setSession(Json session);
    void updateRows();
    void showFailure(const std::exception& failure);

    const QString coachId_;
    const QString owner_;
    std::shared_ptr<BeautyApi> beauty_;
    Poller gifPoller_{*this};
    Poller imagePoller_{*this};
    Json status_;
    Json session_;
    QHash<QString, QByteArray> media_;
    QSet<QString> fetching_;
    int mediaRevision_ = 0;
    BusyLane busy_;
    bool consent_ = false;
    bool gifRequested_ = false;
    /// A stored session could not be read for a reason other than the service not knowing it.
    bool restoreFailed_ = false;
    /// The service has said that it does not know the stored session, not yet for long enough to drop it.
    bool restoring_ = false;
    /// The stored session that the service did not know for a minute: the next start goes under its id.
    QString unfoundId_;
    QString error_;
    QString draft_;
    QString facePhoto_;
    RowModel conversation_;
    RowModel images_;
};

} // namespace sv
