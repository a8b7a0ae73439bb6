/*
 * Works out how a button is drawn from its variant, its role and four state flags.
 * `ButtonStyles::look` turns QML's numbers into enums for `resolve`, which lets a role's own style
 * win and otherwise picks the glam or the plain style of the variant. The style functions start
 * from a `ButtonBase` and add the colours, border and elevation of the state. Nothing is kept
 * between calls, so a changed flag needs a new call.
 */
#include "ui/theme/button_styles.h"

#include "ui/theme/argb.h"

#include <algorithm>

namespace sv {
namespace {

constexpr qreal smallestSide = 48;
constexpr QRgb clear = 0x00000000;
constexpr QRgb lime = 0xFFC5F66B;
constexpr QRgb ink = 0xFF111115;
constexpr QRgb lightGold = 0xFFFFE08A;
constexpr QRgb pink = 0xFFFF4FB8;
constexpr QRgb pinkShadow = 0xCCFF4FB8;
constexpr QRgb pressedWash = 0x33FF4FB8;
constexpr QRgb hoveredWash = 0x1FFFE08A;
constexpr QRgb disabledFill = 0xFF2C2E33;
constexpr QRgb disabledBorder = 0xFF60636B;
constexpr QRgb glamDisabledText = 0x8AFFFFFF;

QColor roleBackground(CorvelActionRole role) {
    switch (role) {
    case CorvelActionRole::Generate:
        return argb(lime);
    case CorvelActionRole::Upload:
        return argb(0xFF43586B);
    case CorvelActionRole::Navigation:
        return argb(clear);
    case CorvelActionRole::Guide:
    case CorvelActionRole::Themed:
        break;
    }
    // Guide and Themed share this dark fill, and so does a number from QML that matches no role.
    return argb(0xFF24262B);
}

/// `top` at `alpha`, composed over `bottom`.
QColor blend(const QColor& top, float alpha, const QColor& bottom) {
    // The usual "over" composition. On an opaque `bottom` the total is 1: ink at 0.16 over lime
    // gives a red of 17 * 0.16 + 197 * 0.84, about 168. On a clear one `below` is 0, so the result
    // is `top` itself at `alpha`. The total must not be 0, which holds because the callers pass
    // 0.08 or 0.16. The caps at 1 catch float rounding, since `fromRgbF` does not treat larger
    // values as ordinary colours.
    const float below = bottom.alphaF() * (1 - alpha);
    const float total = alpha + below;
    const auto mix = [&](float a, float b) { return std::min(1.0F, (a * alpha + b * below) / total); };
    return QColor::fromRgbF(mix(top.redF(), bottom.redF()), mix(top.greenF(), bottom.greenF()),
                            mix(top.blueF(), bottom.blueF()), std::min(1.0F, total));
}

ButtonBase pill(qreal height) {
    return {.minimumHeight = height,
            .radius = ButtonBase::stadium,
            .horizontalPadding = 24,
            .verticalPadding = 8};
}

void addRim(ButtonLook& look) {
    look.border = argb(lightGold);
    look.borderWidth = 2;
}

ButtonLook glamFilled(ButtonState state) {
    ButtonLook look{.base = pill(50), .shadow = argb(pinkShadow)};
    look.base.fontSize = 15;
    look.base.fontWeight = 800;
    look.background = argb(state.enabled ? pink : 0xFF3A2450);
    look.foreground = argb(state.enabled ? 0xFFFFFFFF : glamDisabledText);
    if (!state.enabled)
        return look;
    // Hover is tested first here but press first for the overlay: a button pressed under the
    // pointer stays at 10 with the pressed wash, while a press without hover gives 3.
    look.elevation = state.hovered ? 10 : state.pressed ? 3 : 2;
    look.overlay = argb(state.pressed ? 0x33FFE08A : state.hovered ? 0x24FFFFFF : clear);
    if (state.hovered || state.focused)
        addRim(look);
    return look;
}

ButtonLook glamElevated(ButtonState state) {
    // Hover and press are left out on purpose, so that `glamFilled` adds its rim for focus alone.
    // The new base then drops the size 15 and weight 800 set there, and a disabled button keeps
    // elevation 0 and a clear overlay.
    ButtonLook look = glamFilled({.enabled = state.enabled, .focused = state.focused});
    look.base = pill(40);
    look.shadow = argb(0x99000000);
    if (state.enabled) {
        look.elevation = state.hovered && !state.pressed ? 3 : 1;
        look.overlay = argb(state.pressed ? 0x1FFFFFFF : state.hovered ? 0x14FFFFFF : clear);
    }
    return look;
}

ButtonLook glamOutlined(ButtonState state) {
    ButtonLook look{.base = pill(46), .borderWidth = 1.5, .shadow = argb(0x99F2C25A)};
    look.foreground = argb(state.enabled ? 0xFFFFE9B0 : glamDisabledText);
    look.border = argb(state.enabled ? 0xCCF2C25A : 0x40F2C25A);
    if (!state.enabled)
        return look;
    look.background = argb(state.hovered ? 0x29F2C25A : clear);
    look.overlay = argb(state.pressed || state.focused ? hoveredWash : clear);
    look.elevation = state.hovered ? 6 : 0;
    // The rim replaces the 1.5 border set above, so it has to come after it.
    if (state.hovered || state.focused)
        addRim(look);
    return look;
}

ButtonLook glamText(ButtonState state) {
    ButtonLook look{.base = pill(40), .foreground = argb(state.enabled ? lightGold : glamDisabledText)};
    look.base.horizontalPadding = 12;
    if (!state.enabled)
        return look;
    look.overlay = argb(state.pressed ? 0x1FFF4FB8 : state.hovered ? 0x14FF4FB8 : clear);
    if (state.focused)
        addRim(look);
    return look;
}

} // namespace

ButtonLook corvelActionStyle(CorvelActionRole role, ButtonState state, ButtonBase base) {
    // Raises a smaller base to 48 by 48. The glam styles do not pass through here and keep their
    // heights of 40, 46 and 50.
    base.minimumWidth = std::max(base.minimumWidth, smallestSide);
    base.minimumHeight = std::max(base.minimumHeight, smallestSide);
    ButtonLook look{.base = base, .shadow = argb(pinkShadow)};
    // Set before the early return, so a disabled button has a border width too.
    look.borderWidth = state.focused ? 2 : state.hovered ? 1.5 : 1;
    if (!state.enabled) {
        look.background = argb(disabledFill);
        look.foreground = argb(0xFF9D9FA5);
        look.border = argb(disabledBorder);
        return look;
    }

    const bool outlined = role == CorvelActionRole::Navigation;
    look.foreground = argb(role == CorvelActionRole::Generate ? ink : 0xFFF7F6FA);
    look.background = roleBackground(role);
    if (state.pressed || state.hovered) {
        // `foreground` and `background` must be set before this blend. Navigation has a clear
        // background, so a press leaves its foreground colour at 16 percent opacity.
        look.background = blend(look.foreground, state.pressed ? 0.16F : 0.08F, look.background);
        look.overlay = argb(state.pressed ? pressedWash : hoveredWash);
        look.elevation = outlined ? 0 : state.hovered ? 8 : 3;
    }
    look.border = argb(state.focused || state.hovered ? lightGold : outlined ? 0xFF646771 : clear);
    return look;
}

ButtonLook corvelSelectionStyle(bool selected, ButtonState state, ButtonBase base) {
    // Navigation supplies the text colour, the overlay and an elevation of 0. Its background and
    // border are replaced below, so hover and press show only through the overlay.
    ButtonLook look = corvelActionStyle(CorvelActionRole::Navigation, state, base);
    look.background = argb(state.enabled ? ink : disabledFill);
    look.border = argb(state.enabled ? lime : disabledBorder);
    look.borderWidth = selected || state.focused ? 2 : 1;
    return look;
}

QColor corvelActionOverlay(ButtonState state) {
    if (!state.enabled)
        return argb(clear);
    // Focus is tested first, so a focused card keeps one wash while it is hovered or pressed.
    return argb(state.focused   ? 0x38FFE08A
                : state.pressed ? pressedWash
                : state.hovered ? hoveredWash
                                : clear);
}

ButtonLook ButtonStyles::resolve(ButtonVariant variant, CorvelActionRole role, ButtonState state) const {
    if (role != CorvelActionRole::Themed)
        return corvelActionStyle(role, state);
    // The glam functions bring their own bases; `filled` and `outlined` are used by the plain
    // theme only.
    switch (variant) {
    case ButtonVariant::Filled:
        return glam ? glamFilled(state) : corvelActionStyle(CorvelActionRole::Guide, state, filled);
    case ButtonVariant::Outlined:
        return glam ? glamOutlined(state) : corvelActionStyle(CorvelActionRole::Navigation, state, outlined);
    case ButtonVariant::Elevated:
        return glam ? glamElevated(state) : corvelActionStyle(CorvelActionRole::Guide, state);
    case ButtonVariant::Text:
        return glam ? glamText(state) : corvelActionStyle(CorvelActionRole::Navigation, state);
    case ButtonVariant::Icon:
        break;
    }
    // Icon looks the same with glam on or off. A variant number outside the enum also ends here.
    return corvelActionStyle(CorvelActionRole::Navigation, state);
}

ButtonLook ButtonStyles::look(int variant, int role, bool enabled, bool hovered, bool pressed,
                              bool focused) const {
    // The flags fill `ButtonState` by position. All four are `bool`, so a changed order would
    // still compile and mix up the states.
    return resolve(static_cast<ButtonVariant>(variant), static_cast<CorvelActionRole>(role),
                   {enabled, hovered, pressed, focused});
}

ButtonLook ButtonStyles::selection(bool selected, bool enabled, bool hovered, bool pressed,
                                   bool focused) const {
    return corvelSelectionStyle(selected, {enabled, hovered, pressed, focused});
}

QColor ButtonStyles::overlay(bool enabled, bool hovered, bool pressed, bool focused) const {
    return corvelActionOverlay({enabled, hovered, pressed, focused});
}

} // namespace sv
