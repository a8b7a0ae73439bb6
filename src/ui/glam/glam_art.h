#pragma once

#include <QObject>
#include <QQmlEngine>

namespace sv {

/// The asset paths of the kit's pictures.
class GlamArt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static QString archive(int number) {
        return QString("assets/images/idol-archive-%1.png").arg(number, 2, 10, QChar('0'));
    }
};

/// Where `GlamImageFill` fades into the page.
namespace GlamFade {
Q_NAMESPACE
QML_ELEMENT
enum Value { Bottom, Left, None };
Q_ENUM_NS(Value)
} // namespace GlamFade

} // namespace sv
