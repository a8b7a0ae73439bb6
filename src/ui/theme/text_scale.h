#pragma once

#include <QObject>
#include <QtQml/qqml.h>

namespace sv {

/// How much larger than usual the member has asked the system to draw text; 1 is the usual size. One for the
/// whole process. The theme's type sizes follow it, and layouts that would not hold with larger text, such as
/// two tiles side by side, ask `exceeds`.
class TextScale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double factor READ factor WRITE setFactor NOTIFY factorChanged)

public:
    static TextScale& instance();
    static TextScale* create(QQmlEngine*, QJSEngine*);

    double factor() const { return factor_; }
    /// Clamped to 1 to 3.
    void setFactor(double factor);
    /// A text of `size` would be drawn larger than `limit`.
    Q_INVOKABLE bool exceeds(double size, double limit) const { return size * factor_ > limit; }

signals:
    void factorChanged();

private:
    TextScale() = default;

    double factor_ = 1;
};

/// Keeps `TextScale` at the desktop's text size setting, read now and whenever the application becomes
/// active again. Call it once.
void followSystemTextScale();

} // namespace sv
