/*
 * Offers the montage to QML through properties that share one change signal, so a single emit
 * refreshes them all. Simple edits set a field and return, while picking, creating and saving run
 * as coroutines through one BusyLane, which also holds back leaving the screen. The plan is not
 * stored but built from the fields on request, so validation, fingerprint and draft work from the
 * current values.
 */
#pragma once

#include "quick_studio/montage/photo_studio_plan.h"
#include "ui/navigation/busy_lane.h"

#include <QVariant>

namespace sv {

/// The photo montage: one to five photos, their order, a style, a title, a caption and music, kept as a draft
/// that reopens where it was left. This desktop does not render the clip; a preview that a draft names can
/// still be watched and saved.
class PhotoStudioModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList images READ images NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(QString style READ style NOTIFY changed)
    Q_PROPERTY(bool hasAudio READ hasAudio NOTIFY changed)
    Q_PROPERTY(bool musicAccepted READ musicAccepted NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool currentPreview READ currentPreview NOTIFY changed)
    Q_PROPERTY(bool takeSaved READ takeSaved NOTIFY changed)
    Q_PROPERTY(bool hasCoaching READ hasCoaching NOTIFY changed)
    Q_PROPERTY(QVariantMap guide READ guide NOTIFY changed)

public:
    // Stored drafts are found by this name; under another one they would no longer be restored.
    static constexpr auto draftKey = "autoStudioDraft";

    PhotoStudioModel(ScreenContext context);

    const QStringList& images() const { return images_; }
    const QString& title() const { return title_; }
    const QString& caption() const { return caption_; }
    const QString& style() const { return style_; }
    bool hasAudio() const { return audio_.has_value(); }
    bool musicAccepted() const { return musicAccepted_; }
    bool isBusy() const { return busy_.isBusy(); }
    // message_ holds the untranslated text and is translated at each read.
    QString message() const { return message_.isEmpty() ? QString() : sv::tr(message_); }
    bool currentPreview() const;
    bool takeSaved() const { return savedTake_.is_object(); }
    bool hasCoaching() const;
    QVariantMap guide() const;
    // The values are matched by position, so their order must follow that of the plan. The result
    // is a copy, which later edits do not touch.
    PhotoStudioPlan plan() const { return {images_, title_, caption_, style_, audio_}; }

    // Going back has to wait until a running copy or import is done.
    bool mayGoBack() override { return !busy_.isBusy(); }

    Q_INVOKABLE void choosePhotos() {
        launch(busy_.run([this] { return pickPhotos(); }));
    }
    Q_INVOKABLE void move(int from, int to);
    Q_INVOKABLE void setStyle(const QString& style);
    Q_INVOKABLE void setTitle(const QString& title);
    Q_INVOKABLE void setCaption(const QString& caption);
    Q_INVOKABLE void fillDefaults();
    Q_INVOKABLE void chooseMusic() {
        launch(busy_.run([this] { return pickMusic(); }));
    }
    Q_INVOKABLE void setMusicAccepted(bool accepted);
    Q_INVOKABLE void removeMusic();
    Q_INVOKABLE QVariantList coachingSummaries() const;
    Q_INVOKABLE void useCoaching(int index);
    // On this desktop it ends in a message either way: what validate() objects to, or the notice
    // about Android.
    Q_INVOKABLE void create() {
        launch(busy_.run([this] { return produce(); }));
    }
    Q_INVOKABLE void watchPreview();
    Q_INVOKABLE void saveResult() {
        launch(busy_.run([this] { return saveTake(); }));
    }
    Q_INVOKABLE void watchSaved();

protected:
    void start() override;
    void stop() override;

private:
    // The underscore sets it apart from the signal changed(), which it emits. Call it after the
    // edit, as it announces the new values.
    void changed_();
    Task<> saveDraft();
    Task<> pickPhotos();
    Task<> pickMusic();
    /// A new name in the account's montage folder.
    QString inputName(const QString& extension) const;
    // Path and extension are taken by value so that they live in the coroutine's frame while it is
    // suspended.
    Task<QString> copyInput(QString path, QString extension);
    Task<QString> copyPhoto(QString path);
    Task<> produce();
    Task<> saveTake();

    QStringList images_;
    QString title_ = "MY FIRST TAKE";
    QString caption_;
    QString style_ = "clean";
    std::optional<QString> audio_;
    bool musicAccepted_ = false;
    // Within this class only start() sets the path and the fingerprint, both from the draft;
    // currentPreview() needs the two together.
    std::optional<QString> previewPath_;
    std::optional<QString> previewFingerprint_;
    // Null means that no take is saved for the present state of the montage.
    Json savedTake_ = nullptr;
    QString message_;
    BusyLane busy_;
    Timer debounce_;
    /// A draft save waits for the pause after the last edit.
    bool draftWaiting_ = false;
};

} // namespace sv
