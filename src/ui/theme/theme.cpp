/*
 * Gives each item, popup or window that asks for it a `Theme`, linked to the one it inherits from.
 * `followParent` finds and connects that source, and `resolve` merges the source's `current_` with
 * the object's `own_`. `changed` is emitted only if the result differs, which makes the themes
 * below resolve in turn. The getters read shared tables through `current_`. The text scale is no
 * part of a choice, so each `Theme` passes on its signal directly.
 */
#include "ui/theme/theme.h"

#include "ui/theme/text_scale.h"

#include <QQmlInfo>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <array>

namespace sv {
namespace {

struct BaseTheme {
    QString name;
    ThemeData plain;
    // Members are initialised in the order of declaration, so `plain` must stay above `glam`.
    ThemeData glam = glamTheme(plain);
};

const std::array<BaseTheme, 3>& baseThemes() {
    static const std::array<BaseTheme, 3> themes{
        {{"corvel", corvelTheme()}, {"beauty", beautyTheme()}, {"r62Beauty", r62BeautyTheme()}}};
    return themes;
}

constexpr QLatin1StringView glamName("glam");
constexpr QLatin1StringView glamPrefix("glam:");

bool isPopup(const QObject* object) {
    return object && object->inherits("QQuickPopup");
}

/// The object from which `owner` inherits. An open popup is drawn in the window's overlay, but belongs to
/// the item that declared it.
QObject* sourceOf(QObject* owner) {
    if (isPopup(owner)) {
        auto* item = owner->property("parent").value<QQuickItem*>();
        return item ? item : owner->parent();
    }
    const auto* item = qobject_cast<QQuickItem*>(owner);
    // A popup's own item goes to its QObject parent, not to its visual parent in the overlay.
    if (!item || item->inherits("QQuickPopupItem"))
        return owner->parent();
    if (item->parentItem())
        return item->parentItem();
    return item->window() && item->window()->contentItem() == item ? item->window() : nullptr;
}

} // namespace

Theme::Theme(QObject* owner) : QObject(owner) {
    connect(&TextScale::instance(), &TextScale::factorChanged, this, &Theme::changed);
    if (auto* item = qobject_cast<QQuickItem*>(owner))
        connect(item, &QQuickItem::parentChanged, this, &Theme::followParent);
    else if (isPopup(owner))
        connect(owner, SIGNAL(parentChanged()), this, SLOT(followParent())); // The class is not public.
    followParent();
}

Theme* Theme::qmlAttachedProperties(QObject* owner) {
    return new Theme(owner);
}

Theme* Theme::of(const QObject* owner) {
    return qobject_cast<Theme*>(qmlAttachedPropertiesObject<Theme>(owner));
}

QString Theme::name() const {
    // `current_.base` is a valid index, because `resolve` replaces `inherited` before it stores a
    // choice.
    const QString& base = baseThemes().at(current_.base).name;
    return current_.glam ? glamPrefix + base : base;
}

void Theme::setName(const QString& name) {
    Choice choice{.base = inherited, .glam = name == glamName || name.startsWith(glamPrefix)};
    // "glam:beauty" leaves "beauty", index 1. "glam" is shorter than the prefix, so `mid` gives an
    // empty string and the base stays inherited, as it does for "".
    if (const QString base = choice.glam ? name.mid(glamPrefix.size()) : name; !base.isEmpty()) {
        const auto found = std::find_if(baseThemes().begin(), baseThemes().end(),
                                        [&](const BaseTheme& theme) { return theme.name == base; });
        if (found == baseThemes().end()) {
            // Returns before `own_` is touched, so the earlier theme stays.
            qmlWarning(parent()) << "Unknown theme " << name;
            return;
        }
        choice.base = static_cast<int>(found - baseThemes().begin());
    }
    // A name decides base and glam only; the other two settings are carried over.
    choice.transparentPage = own_.transparentPage;
    choice.zoom = own_.zoom;
    own_ = choice;
    resolve();
}

void Theme::setTransparentPage(bool transparent) {
    own_.transparentPage = transparent;
    resolve();
}

ThemeColors Theme::colors() const {
    ThemeColors colors = data().colors;
    if (current_.transparentPage)
        colors.background = Qt::transparent;
    return colors;
}

QString Theme::fontFamily() {
    return QStringLiteral("Noto Sans CJK KR");
}

QString Theme::serifFamily() {
    return QStringLiteral("Noto Serif CJK KR");
}

TypeSizes Theme::sizes() const {
    TypeSizes sizes = data().sizes;
    sizes.zoom = zoom();
    const double factor = TextScale::instance().factor();
    // A canvas keeps its design proportions; a layout that flows makes room for larger text.
    sizes.flowScale = current_.zoom > 0 ? 1 : factor;
    if (sizes.zoom == 1 && factor == 1)
        return sizes;
    // The pointers lead into the local copy, so the shared table is not scaled. A size left out of
    // this list would keep its designed value.
    for (int* size :
         {&sizes.headlineLarge, &sizes.headlineMedium, &sizes.headlineSmall, &sizes.titleLarge,
          &sizes.titleMedium, &sizes.titleSmall, &sizes.bodyLarge, &sizes.bodyMedium, &sizes.bodySmall,
          &sizes.labelLarge, &sizes.labelMedium, &sizes.labelSmall, &sizes.dialogTitle, &sizes.dialogBody})
        *size = qRound(sizes.text(*size) * factor);
    return sizes;
}

void Theme::setZoom(double zoom) {
    // The comparison also turns NaN into 0; stored, it would make each `resolve` see a change.
    own_.zoom = zoom > 0 ? zoom : 0;
    resolve();
}

const ThemeData& Theme::data() const {
    const BaseTheme& base = baseThemes().at(current_.base);
    return current_.glam ? base.glam : base.plain;
}

void Theme::followParent() {
    // An item that loses its parent is usually being destroyed: it keeps its look and wakes no binding.
    const QObject* object = sourceOf(parent());
    // A `Theme` is the child of its owner, so `source_->parent()` is the object that it was taken
    // from.
    if (source_ && (!object || source_->parent() != object)) {
        disconnect(source_, &Theme::changed, this, &Theme::resolve);
        source_ = nullptr;
    }
    if (!object || source_)
        return;
    // `of` makes the source's `Theme` if needed, and its constructor does the same one step up,
    // until `sourceOf` finds nothing.
    source_ = of(object);
    if (source_)
        connect(source_, &Theme::changed, this, &Theme::resolve);
    resolve();
}

void Theme::resolve() {
    Choice next = own_;
    if (own_.base == inherited) {
        // Without a source the default is plain corvel. Glam and the transparent page can only be
        // added to what is inherited: "glam" under beauty gives "glam:beauty", and false does not
        // undo a parent's true. A base of its own drops both inherited flags.
        next = source_ ? source_->current_ : Choice{};
        next.glam |= own_.glam;
        next.transparentPage |= own_.transparentPage;
    }
    // Zoom is settled apart from the base, so an item with a named theme still follows its canvas.
    if (own_.zoom > 0)
        next.zoom = own_.zoom;
    else
        next.zoom = source_ ? source_->current_.zoom : 0;
    if (next == current_)
        return;
    current_ = next;
    emit changed();
}

} // namespace sv
