#pragma once

#include "routes/studio_routes.h"
#include "ui/navigation/screen_model.h"

#include <QVariantList>

namespace sv {

/// Turns a clip of the member's own into an idol film in the style of a main template: the page only
/// chooses the clip and the template, and hands both, with the remake plan, to the film studio.
class VideoRemakeModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(sv::ScreenModel* selectionButton READ selectionButton CONSTANT)
    Q_PROPERTY(QVariantList templates READ templates NOTIFY changed)
    Q_PROPERTY(bool hasClip READ hasClip NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    VideoRemakeModel(ScreenContext context, VideoRemakeRoute route);

    ScreenModel* selectionButton() const { return selectionButton_; }
    QVariantList templates() const;
    bool hasClip() const { return !source_.isEmpty(); }
    bool busy() const { return showsBusy(busy_); }
    QString message() const { return message_; }
    int seconds() const { return seconds_; }

    Q_INVOKABLE void chooseVideo() { launch(choose()); }
    Q_INVOKABLE void openEditor();
    Q_INVOKABLE void openOriginal();
    Q_INVOKABLE void openSample(const QString& templateId);
    Q_INVOKABLE void create(const QString& templateId);

protected:
    void start() override;

private:
    Task<> choose();

    const VideoRemakeRoute route_;
    ScreenModel* selectionButton_ = nullptr;
    QString source_;
    QString message_;
    bool busy_ = false;
    int seconds_ = 12;
};

} // namespace sv
