#pragma once

#include "ui/theme/theme_data.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

namespace sv {

/// The attached `Theme`. An item has its parent's theme, and a popup that of the item it belongs to, until
/// `Theme.name` is set: "corvel", "beauty", "r62Beauty", or "glam", which is laid over the inherited theme.
/// Reading the name gives the whole theme ("glam:beauty"), to be assigned elsewhere; "" inherits again.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Theme is an attached property")
    QML_ATTACHED(sv::Theme)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(bool glam READ glam NOTIFY changed)
    /// Makes the page background transparent from here down, for a page that stands on a picture.
    Q_PROPERTY(bool transparentPage READ transparentPage WRITE setTransparentPage NOTIFY changed)
    Q_PROPERTY(sv::ThemeColors colors READ colors NOTIFY changed)
    Q_PROPERTY(sv::ThemeShapes shapes READ shapes NOTIFY changed)
    /// Grown by the system's text scale and shrunk with `zoom`, never below a legible size.
    Q_PROPERTY(sv::TypeSizes sizes READ sizes NOTIFY changed)
    /// How much smaller or larger than designed this part of the window is laid out; a `ScaledCanvas` sets it
    /// on its children, whose lengths are their design lengths times it. Setting 0 inherits again.
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY changed)
    Q_PROPERTY(sv::ButtonStyles buttons READ buttons NOTIFY changed)
    /// Qt's controls start from the desktop's font, so ours name the application's.
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QString serifFamily READ serifFamily CONSTANT)

public:
    static Theme* qmlAttachedProperties(QObject* owner);
    /// The theme of an item, popup or window, made on first use.
    static Theme* of(const QObject* owner);

    QString name() const;
    void setName(const QString& name);

    bool glam() const { return current_.glam; }
    bool transparentPage() const { return current_.transparentPage; }
    void setTransparentPage(bool transparent);
    ThemeColors colors() const;
    ThemeShapes shapes() const { return data().shapes; }
    /// Grown by the system's text scale; shrunk with `zoom`, but kept legible.
    TypeSizes sizes() const;
    ButtonStyles buttons() const { return data().buttons; }
    double zoom() const { return current_.zoom > 0 ? current_.zoom : 1; }
    void setZoom(double zoom);
    static QString fontFamily();
    static QString serifFamily();

signals:
    void changed();

private slots:
    void followParent();

private:
    static constexpr int inherited = -1;

    struct Choice {
        int base = 0;
        bool glam = false;
        bool transparentPage = false;
        /// 0 outside any `ScaledCanvas`.
        double zoom = 0;
        bool operator==(const Choice&) const = default;
    };

    explicit Theme(QObject* owner);
    const ThemeData& data() const;
    void resolve();

    QPointer<Theme> source_;
    Choice own_{.base = inherited};
    Choice current_;
};

} // namespace sv
