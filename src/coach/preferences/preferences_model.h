#pragma once

#include "routes/coach_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// Lets the member tell the coaches their age band, tone and experience in one field. Reads the store once.
class CoachPreferencesModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Each a list of {value, label}, in the order offered.
    Q_PROPERTY(QVariantList ageBands READ ageBands CONSTANT)
    Q_PROPERTY(QVariantList tones READ tones CONSTANT)
    Q_PROPERTY(QVariantList experiences READ experiences CONSTANT)
    Q_PROPERTY(int ageBand READ ageBand NOTIFY changed)
    Q_PROPERTY(int tone READ tone NOTIFY changed)
    Q_PROPERTY(int experience READ experience NOTIFY changed)
    Q_PROPERTY(bool saving READ isSaving NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    /// Grows after each reset, so that the choice fields are made anew.
    Q_PROPERTY(int resetCount READ resetCount NOTIFY changed)

public:
    CoachPreferencesModel(ScreenContext context, CoachPreferencesRoute route);

    QVariantList ageBands() const;
    QVariantList tones() const;
    QVariantList experiences() const;
    int ageBand() const;
    int tone() const;
    int experience() const;
    bool isSaving() const { return saving_; }
    QString message() const;
    int resetCount() const { return resetCount_; }
    const Json& choices() const { return choices_; }

    /// By the index of the entry in its list.
    Q_INVOKABLE void choose(const QString& which, int index);
    Q_INVOKABLE void save() { launch(write(false)); }
    Q_INVOKABLE void reset() { launch(write(true)); }

    Task<> write(bool reset);

private:
    const QString field_;
    /// {"ageBand", "tone", "experience"} as shown.
    Json choices_;
    bool saving_ = false;
    QString message_;
    int resetCount_ = 0;
};

} // namespace sv
