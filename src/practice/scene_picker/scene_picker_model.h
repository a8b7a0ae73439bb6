#pragma once

#include "practice/interest/interest_checkin.h"
#include "routes/practice_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// The interest check-in of a practice session: three questions, each answer saved at once, then the scene,
/// look and framing, saved together before the practice begins. Its texts are shown as written, in Korean.
class ScenePickerModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The archived record, shown instead for a field this version no longer offers; else null.
    Q_PROPERTY(sv::ScreenModel* replacement READ replacement CONSTANT)
    Q_PROPERTY(QString coachName READ coachName CONSTANT)
    /// 0 to 2 for the questions, 3 for the scene.
    Q_PROPERTY(int step READ step NOTIFY changed)
    Q_PROPERTY(QString stepLine READ stepLine NOTIFY changed)
    Q_PROPERTY(QString question READ question NOTIFY changed)
    /// The cards of the step: each {key, title, body, selected, index or id}.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    /// "topic · answer" a response.
    Q_PROPERTY(QStringList chosenLines READ chosenLines NOTIFY changed)
    /// Each {key, label, selected}.
    Q_PROPERTY(QVariantList looks READ looks NOTIFY changed)
    Q_PROPERTY(QVariantList framings READ framings NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    Q_PROPERTY(QString mainLabel READ mainLabel NOTIFY changed)
    Q_PROPERTY(bool canGoOn READ canGoOn NOTIFY changed)

public:
    ScenePickerModel(ScreenContext context, ScenePickerRoute route);

    ScreenModel* replacement() const { return replacement_; }
    QString coachName() const;
    int step() const { return step_; }
    QString stepLine() const;
    QString question() const;
    QVariantList cards() const;
    QStringList chosenLines() const;
    QVariantList looks() const;
    QVariantList framings() const;
    bool saving() const { return saving_; }
    const QString& errorText() const { return errorText_; }
    bool canGoBack() const { return step_ > 0 && !saving_; }
    QString mainLabel() const;
    bool canGoOn() const;

    Q_INVOKABLE void chooseAnswer(int index);
    Q_INVOKABLE void chooseScene(const QString& id);
    Q_INVOKABLE void chooseLook(const QString& key);
    Q_INVOKABLE void chooseFraming(const QString& key);
    Q_INVOKABLE void goBack() { moveTo(step_ - 1); }
    /// The main button: the next step, or the start of the practice.
    Q_INVOKABLE void goOn();

protected:
    void start() override;

private:
    bool isAvailable() const;
    bool isAnswered() const;
    void moveTo(int step);
    qint64 idTime() const;
    void setError(const QString& text);
    Task<> saveAnswer(int index);
    Task<> begin();

    const ScenePickerRoute route_;
    ScreenModel* replacement_ = nullptr;
    Json draft_;
    InterestAnswers answers_;
    int step_ = 0;
    std::optional<Json> selectedScene_;
    QString look_ = "soft";
    QString framing_ = "half";
    bool saving_ = false;
    QString errorText_;
};

} // namespace sv
