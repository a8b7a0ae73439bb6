#pragma once

#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QQuickItem>

namespace sv {

class PcLookup;

/// Marks the shell's view area: a page inside it drops its title bar.
class PcEmbedded : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
};

/// The lookups as `Pc` needs them. Views use `Pc`.
class PcBinding : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// Grows whenever an answer may have changed. The lookups take it only so that a binding depends on it.
    Q_PROPERTY(int revision MEMBER revision_ NOTIFY changed)
    Q_PROPERTY(bool editMode READ editMode WRITE setEditMode NOTIFY editModeChanged)

public:
    bool editMode() const;
    void setEditMode(bool on);

    Q_INVOKABLE QString lookUpText(const QString& korean, const QString& english, int revision) const;
    Q_INVOKABLE QString lookUpMedia(const QString& key, const QString& slot, const QString& fallback,
                                    int revision) const;
    Q_INVOKABLE bool lookUpHidden(const QString& key, int revision) const;
    Q_INVOKABLE bool isFilePath(const QString& reference) const;
    Q_INVOKABLE bool isEmbedded(QQuickItem* item) const;

    // These open a dialog over the screen in whose view `item` stands.
    Q_INVOKABLE void editPicture(QQuickItem* item, const QString& key) const;
    Q_INVOKABLE void openVideo(QQuickItem* item, const QString& name, const QString& title) const;

signals:
    void changed();
    void editModeChanged();

private:
    void classBegin() override;
    void componentComplete() override {}

    PcLookup* lookup_ = nullptr;
    int revision_ = 0;
};

} // namespace sv
