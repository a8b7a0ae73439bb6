#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace sv {

namespace action_role {
Q_NAMESPACE
QML_NAMED_ELEMENT(CorvelActionRole)

enum class CorvelActionRole {
    Themed,     ///< No role of its own: whatever the theme gives the button's variant.
    Generate,   ///< Lime: starts a creation on the service.
    Upload,     ///< Slate: brings the member's own material.
    Navigation, ///< Outlined: moves between screens.
    Guide,      ///< Dark: everything else.
};
Q_ENUM_NS(CorvelActionRole)
} // namespace action_role

namespace button_variant {
Q_NAMESPACE
QML_NAMED_ELEMENT(ButtonVariant)

enum class ButtonVariant { Filled, Outlined, Text, Elevated, Icon };
Q_ENUM_NS(ButtonVariant)
} // namespace button_variant

using action_role::CorvelActionRole;
using button_variant::ButtonVariant;

struct ButtonState {
    bool enabled = true;
    bool hovered = false;
    bool pressed = false;
    bool focused = false;
};

/// What a button keeps whatever its state.
struct ButtonBase {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(qreal minimumWidth MEMBER minimumWidth CONSTANT)
    Q_PROPERTY(qreal minimumHeight MEMBER minimumHeight CONSTANT)
    Q_PROPERTY(qreal radius MEMBER radius CONSTANT)
    Q_PROPERTY(qreal horizontalPadding MEMBER horizontalPadding CONSTANT)
    Q_PROPERTY(qreal verticalPadding MEMBER verticalPadding CONSTANT)
    Q_PROPERTY(int fontSize MEMBER fontSize CONSTANT)
    Q_PROPERTY(int fontWeight MEMBER fontWeight CONSTANT)
    Q_PROPERTY(qreal letterSpacing MEMBER letterSpacing CONSTANT)

public:
    /// A radius that makes a pill of any button.
    static constexpr qreal stadium = 999;

    qreal minimumWidth = 48;
    qreal minimumHeight = 48;
    qreal radius = 14;
    qreal horizontalPadding = 14;
    qreal verticalPadding = 12;
    int fontSize = 14;
    int fontWeight = 500;
    qreal letterSpacing = 0.1;

    bool operator==(const ButtonBase&) const = default;
};

/// How a button is drawn in one state.
struct ButtonLook {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(sv::ButtonBase base MEMBER base CONSTANT)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor foreground MEMBER foreground CONSTANT)
    Q_PROPERTY(QColor overlay MEMBER overlay CONSTANT)
    Q_PROPERTY(QColor border MEMBER border CONSTANT)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth CONSTANT)
    Q_PROPERTY(qreal elevation MEMBER elevation CONSTANT)
    Q_PROPERTY(QColor shadow MEMBER shadow CONSTANT)

public:
    ButtonBase base;
    QColor background = Qt::transparent;
    QColor foreground;
    QColor overlay = Qt::transparent;
    QColor border = Qt::transparent;
    qreal borderWidth = 0;
    qreal elevation = 0;
    QColor shadow = Qt::transparent;
};

ButtonLook corvelActionStyle(CorvelActionRole role, ButtonState state, ButtonBase base = {});
/// One choice among several, such as an answer in a grid of options.
ButtonLook corvelSelectionStyle(bool selected, ButtonState state, ButtonBase base = {});
/// The wash over a pressable card, tile or thumbnail.
QColor corvelActionOverlay(ButtonState state);

/// A theme's buttons. From QML, a state is the four flags in the order of `ButtonState`.
struct ButtonStyles {
    Q_GADGET
    QML_ANONYMOUS

public:
    ButtonBase filled;
    ButtonBase outlined;
    bool glam = false;

    /// A role of the button's own wins over the theme and the variant.
    ButtonLook resolve(ButtonVariant variant, CorvelActionRole role, ButtonState state) const;

    Q_INVOKABLE sv::ButtonLook look(int variant, int role, bool enabled, bool hovered, bool pressed,
                                    bool focused) const;
    Q_INVOKABLE sv::ButtonLook selection(bool selected, bool enabled, bool hovered, bool pressed,
                                         bool focused) const;
    Q_INVOKABLE QColor overlay(bool enabled, bool hovered, bool pressed, bool focused) const;
};

} // namespace sv
