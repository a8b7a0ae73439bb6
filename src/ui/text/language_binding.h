#pragma once

#include <QObject>
#include <QQmlEngine>

namespace sv {

/// The language service as `Lang` needs it. Views use `Lang`.
class LanguageBinding : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)

public:
    explicit LanguageBinding(QObject* parent = nullptr);

    QString code() const;
    QString name() const;
    Q_INVOKABLE QString translate(const QString& source, const QString& code) const;

signals:
    void changed();
};

} // namespace sv
