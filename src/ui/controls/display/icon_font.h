#pragma once

#include <QHash>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace sv {

/// Finds icons in the icon font, whose ligatures spell their names.
class IconFont : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString family READ family CONSTANT)

public:
    using QObject::QObject;

    static QString family();

    /// The text that draws `name`. The font has one style, so "_outlined" picks the icon's hollow form where
    /// there is one and "_rounded" and "_sharp" are dropped. An unknown name is reported and draws a ring.
    Q_INVOKABLE QString ligature(const QString& name);

private:
    QHash<QString, QString> ligatures_;
};

} // namespace sv
