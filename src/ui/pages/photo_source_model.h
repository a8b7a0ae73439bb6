#pragma once

#include "ui/navigation/screen_model.h"

namespace sv {

/// Picks one portrait, which stays where it lies, and takes it to the film studio.
class PhotoSourceModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString photoPath MEMBER photoPath_ NOTIFY changed)
    /// A source text.
    Q_PROPERTY(QString notice MEMBER notice_ NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)

public:
    using ScreenModel::ScreenModel;

    bool isBusy() const { return showsBusy(busy_); }

    Q_INVOKABLE void choose() { launch(pick()); }
    Q_INVOKABLE void proceed();

private:
    Task<> pick();

    QString photoPath_;
    QString notice_;
    bool busy_ = false;
};

} // namespace sv
