#pragma once

#include <QObject>
#include <QtQml/qqml.h>

namespace sv {

/// Whether the member has asked the system for fewer animations. One for the whole process.
class Motion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool reduced READ reduced WRITE setReduced NOTIFY reducedChanged)

public:
    static Motion& instance();
    static Motion* create(QQmlEngine*, QJSEngine*);

    bool reduced() const { return reduced_; }
    void setReduced(bool reduced);

signals:
    void reducedChanged();

private:
    Motion() = default;

    bool reduced_ = false;
};

} // namespace sv
