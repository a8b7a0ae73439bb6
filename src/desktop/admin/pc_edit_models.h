#pragma once

#include "desktop/library/pc_media_list.h"
#include "routes/desktop_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// Asks for the password unless it was given in this run, then turns edit mode on and returns to the shell.
/// `from` launches it.
Task<> startPcEditWithGate(ScreenModel* from);

/// It has a result when the password was right.
struct PcEditGateRoute {
    static constexpr auto name = "pc-edit-gate";
};

class PcEditGateModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool refused MEMBER refused_ NOTIFY changed)

public:
    using ScreenModel::ScreenModel;

    Q_INVOKABLE void submit(const QString& password);

private:
    bool refused_ = false;
};

class PcTextEditorModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString defaultText READ defaultText CONSTANT)
    Q_PROPERTY(QString currentText READ currentText CONSTANT)

public:
    PcTextEditorModel(ScreenContext context, PcTextEditorRoute route)
        : ScreenModel(std::move(context)), key_(std::move(route.key)) {}

    QString defaultText() const;
    QString currentText() const;

    /// An empty text, like the default itself, removes the override.
    Q_INVOKABLE void apply(const QString& text);

private:
    QString key_;
};

class PcMediaEditorModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString sourceNote READ sourceNote NOTIFY changed)
    Q_PROPERTY(sv::PcMediaList* images READ images CONSTANT)
    Q_PROPERTY(QString path MEMBER path_ NOTIFY changed)
    Q_PROPERTY(bool hidden MEMBER hidden_ NOTIFY changed)

public:
    PcMediaEditorModel(ScreenContext context, PcMediaEditorRoute route)
        : ScreenModel(std::move(context)), key_(std::move(route.key)) {}

    QString sourceNote() const;
    PcMediaList* images() { return &images_; }

    Q_INVOKABLE void apply();
    Q_INVOKABLE void restoreDefault();

private:
    void start() override;

    QString key_;
    QString path_;
    bool hidden_ = false;
    PcMediaList images_{this};
};

} // namespace sv
