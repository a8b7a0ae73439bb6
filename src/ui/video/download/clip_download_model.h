#pragma once

#include "ui/navigation/screen_model.h"

#include <stop_token>

namespace sv {

/// Makes sure that those of `assets` which belong to the clip pack can be played, offering the download
/// dialog for the missing ones. False when the member puts it off or cancels, or when `screen` has closed.
Task<bool> ensureClips(ScreenModel* screen, QStringList assets);

/// Decimal megabytes, with one decimal below ten.
QString megabytes(qint64 bytes);

/// Opened by `ensureClips` alone.
struct ClipDownloadRoute {
    static constexpr auto name = "clip-download";
    using Result = bool;

    QStringList clips;
};

class ClipDownloadModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString getLabel READ getLabel NOTIFY changed)
    /// Negative while the total is unknown.
    Q_PROPERTY(double progress READ progress NOTIFY changed)

public:
    ClipDownloadModel(ScreenContext context, ClipDownloadRoute route);

    bool busy() const { return busy_; }
    QString text() const;
    QString getLabel() const;
    double progress() const { return total_ > 0 ? double(received_) / double(total_) : -1; }

    Q_INVOKABLE void get();
    /// Cancels a running download, and otherwise puts it off.
    Q_INVOKABLE void decline();

    bool mayGoBack() override { return false; }

protected:
    void stop() override { cancel_.request_stop(); }

private:
    Task<> run();

    const QStringList clips_;
    qint64 total_ = 0;
    qint64 received_ = 0;
    bool busy_ = false;
    bool failed_ = false;
    std::stop_source cancel_;
};

} // namespace sv
