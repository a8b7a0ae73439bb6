#pragma once

#include "ui/navigation/screen_model.h"

namespace sv {

/// The card on which three coaches ask about the wanted photo. Each answer is stored at once, so an
/// interrupted consultation goes on at its first open question.
class ImageConsultationModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// 0 to 2 for a question, 3 for the summary.
    Q_PROPERTY(int index READ index NOTIFY changed)
    Q_PROPERTY(QString coach READ coach NOTIFY changed)
    Q_PROPERTY(QString question READ question NOTIFY changed)
    Q_PROPERTY(QStringList options READ options NOTIFY changed)
    Q_PROPERTY(QString reply READ reply NOTIFY changed)
    /// The summary's buttons: the question's name, " · " and the answer.
    Q_PROPERTY(QStringList summary READ summary NOTIFY changed)
    Q_PROPERTY(bool actionable READ isActionable NOTIFY changed)

public:
    /// `onChanged` runs after an answer has been stored and applied.
    ImageConsultationModel(ScreenContext context, std::function<void()> onChanged);

    int index() const { return index_; }
    QString coach() const;
    QString question() const;
    QStringList options() const;
    QString reply() const { return reply_; }
    QStringList summary() const;
    bool isActionable() const { return enabled_ && !saving_; }

    /// The page turns the card off while it works.
    void setEnabled(bool enabled);
    const QStringList& answers() const { return answers_; }

    Q_INVOKABLE void choose(const QString& option) { launch(save(option)); }
    /// Shows an answered question again, from the summary.
    Q_INVOKABLE void reopen(int question);

private:
    void start() override;
    Task<> save(QString option);

    std::function<void()> onChanged_;
    QStringList answers_;
    int index_ = 0;
    bool enabled_ = true;
    bool saving_ = false;
    bool editing_ = false;
    QString reply_;
};

} // namespace sv
