#pragma once

#include "cloud/jobs/unknown_job.h"
#include "makeup_film/camera_film/camera_film_list.h"
#include "routes/camera_film_routes.h"
#include "ui/lists/row_model.h"
#include "ui/navigation/screen_model.h"

#include <map>

namespace sv {

class BeautyApi;

/// Turns one finished camera still into a short film: create, submit, follow every 15 seconds, and list the
/// account's films of one scene, newest first.
///
/// The request id is in the store before the create request leaves, and a film whose creation got no answer
/// is sent again under that id only when the member asks for its state and the service does not know it.
/// Two panels of one scene may be alive at once, so each write merges this panel's entry into the stored
/// list and never drops another's.
class CameraVideoPanelModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown READ current NOTIFY changed)
    Q_PROPERTY(QString header READ header NOTIFY changed)
    Q_PROPERTY(bool showNextGuide READ showNextGuide NOTIFY changed)
    Q_PROPERTY(QVariantList motions READ motions NOTIFY changed)
    Q_PROPERTY(QVariantList engines READ engines NOTIFY changed)
    Q_PROPERTY(QString motion READ motion NOTIFY changed)
    Q_PROPERTY(int seconds READ seconds NOTIFY changed)
    Q_PROPERTY(int engineIndex READ engineIndex NOTIFY changed)
    Q_PROPERTY(bool referenceChosen READ referenceChosen NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(bool canShoot READ canShoot NOTIFY changed)
    Q_PROPERTY(sv::RowModel* films READ films CONSTANT)
    /// Grows each time the header should come into view at the top.
    Q_PROPERTY(int reveals READ reveals NOTIFY changed)

public:
    static constexpr qint64 largestReference = 12'582'912;

    CameraVideoPanelModel(ScreenContext context, CameraVideoPanelRoute route);

    /// Another camera or still; selections, the reference clip and the status stay.
    void configure(int camera, QString sourceId, QString stillJobId);

    bool current() const { return isMember() && isCurrent(); }
    QString header() const;
    bool showNextGuide() const { return showNextGuide_; }
    QVariantList motions() const;
    QVariantList engines() const;
    const QString& motion() const { return choice_.motion; }
    int seconds() const { return choice_.seconds; }
    int engineIndex() const;
    bool referenceChosen() const { return !choice_.referenceId.isEmpty(); }
    bool isBusy() const { return showsBusy(busy_); }
    QString status() const;
    bool canShoot() const;
    RowModel* films() { return &rows_; }
    int reveals() const { return reveals_; }
    /// The account's list as this panel holds it.
    const Json& filmList() const { return films_; }
    /// An engine that the service can use now answers the choice.
    bool available() const;
    bool unresolved() const { return hasOpenCameraFilm(films_, choice_); }

    Q_INVOKABLE void chooseMotion(const QString& motion);
    Q_INVOKABLE void chooseSeconds(int seconds);
    Q_INVOKABLE void chooseEngine(const QString& engine);
    Q_INVOKABLE void shoot() { launch(shootFilm()); }
    Q_INVOKABLE void recover(const QString& id) { launch(recoverFilm(id)); }
    Q_INVOKABLE void pickMotion() { launch(pickReference()); }
    Q_INVOKABLE void nextStep();

    Task<> refresh();

protected:
    void start() override;

private:
    void check() const;
    const std::shared_ptr<BeautyApi>& beauty();
    Task<> load();
    Task<> shootFilm();
    Task<> recoverFilm(QString id);
    Task<> pickReference();
    Task<std::optional<QString>> saveCompletedVideo(QString id);
    Task<> accept(Json answer);
    Task<> persist(Json entry);
    Json* entryOf(const QString& id);
    void setMessage(const QString& message);
    void setBusy(bool busy);
    void rebuild();

    QString scene_;
    CameraFilmChoice choice_;
    std::shared_ptr<BeautyApi> beauty_;
    Json engines_ = Json::array();
    Json films_ = Json::array();
    QString message_;
    bool busy_ = false;
    bool refreshing_ = false;
    bool showNextGuide_ = false;
    int reveals_ = 0;
    Timer timer_;
    RowModel rows_{this};
    /// By asset id, so a film keeps its view and its actions across redraws.
    std::map<QString, std::pair<ScreenModel*, ScreenModel*>> views_;
    /// By film id, what the service said of the films that it did not know.
    std::map<QString, UnknownJob> unknown_;
};

} // namespace sv
