#pragma once

#include <QObject>
#include <QSizeF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace sv {

/// What `HomeGateTitle` needs to set a title: the words and the style of a translated text, at the system's
/// text scale. It only names the gate families, which were registered at start.
class HomeGate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double textScale MEMBER textScale_ CONSTANT)
    /// The strut, in pixels: the height of every line of a title.
    Q_PROPERTY(double lineHeight READ lineHeight CONSTANT)

public:
    explicit HomeGate(double textScale) : textScale_(textScale) {}
    static HomeGate* create(QQmlEngine* engine, QJSEngine*);

    double lineHeight() const;

    /// The words of `text`, split at single spaces, without empty ones.
    Q_INVOKABLE static QStringList words(const QString& text);
    Q_INVOKABLE static QString family(const QString& text);
    /// The size and spacing at which a word is set, and the scale at which it is drawn: a Korean word is set
    /// at 29 pixels and drawn at half that.
    Q_INVOKABLE int pixelSize(const QString& text) const;
    Q_INVOKABLE double letterSpacing(const QString& text) const;
    Q_INVOKABLE double drawScale(const QString& text) const;

private:
    double textScale_;
};

} // namespace sv
