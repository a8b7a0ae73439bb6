/*
 * Paints gold dots and four-pointed stars, each over a soft halo, at places drawn from a seeded
 * generator. Until the gate opens there is no scene node; its opened signal then asks for an
 * update, which lets painting go ahead. The random numbers are used up in a fixed order, so
 * adding, dropping or moving one draw changes every shape after it.
 */
#include "ui/glam/light/glam_dust.h"

#include "ui/controls/display/first_frame_gate.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QSGNode>

#include <array>
#include <cmath>
#include <numbers>

namespace sv {
namespace {

constexpr QColor gold(0xF2, 0xC2, 0x5A);
constexpr QColor lightGold(0xFF, 0xE0, 0x8A);

QColor withAlpha(QColor color, qreal alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

QColor between(const QColor& from, const QColor& to, float part) {
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), part),
                            std::lerp(from.greenF(), to.greenF(), part),
                            std::lerp(from.blueF(), to.blueF(), part));
}

/// A shape this small, blurred, is a bell that holds the shape's area.
void drawHalo(QPainter& painter, QPointF centre, qreal area, qreal sigma, qreal alpha) {
    // Blurring adds variances, and a disc of this area has area / 4π along each axis.
    const qreal variance = sigma * sigma + area / (4 * std::numbers::pi);
    // A bell's volume is 2π · variance · peak, so this peak keeps the total at alpha · area.
    const qreal peak = alpha * area / (2 * std::numbers::pi * variance);
    const qreal reach = 3 * std::sqrt(variance);
    QRadialGradient bell(centre, reach);
    // The edge lies at three deviations, so the falloff is exp(-(3 · at)² / 2), or exp(-4.5 ·
    // at²).
    for (const qreal at : {0.0, 0.2, 0.4, 0.6, 0.8})
        bell.setColorAt(at, withAlpha(gold, peak * std::exp(-4.5 * at * at)));
    bell.setColorAt(1, withAlpha(gold, 0));
    painter.setBrush(bell);
    painter.drawEllipse(centre, reach, reach);
}

QPolygonF star(QPointF centre, qreal radius, qreal innerRatio) {
    QPolygonF points;
    for (int i = 0; i < 8; ++i) {
        const qreal angle = i * std::numbers::pi / 4;
        // Even points lie on the outer radius and odd ones on the inner, which makes four tips.
        points << centre + QPointF(std::cos(angle), std::sin(angle)) * (i % 2 ? innerRatio * radius : radius);
    }
    return points;
}

} // namespace

GlamDust::GlamDust(QQuickItem* parent) : QQuickPaintedItem(parent), shown_(new FirstFrameGate(this)) {
    setAntialiasing(true);
    connect(this, &GlamDust::patternChanged, this, [this] { update(); });
    connect(shown_, &FirstFrameGate::opened, this, [this] { update(); });
}

QSGNode* GlamDust::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
    if (!shown_->isOpen()) {
        // Returning null does not free the old node, so it is deleted here.
        delete old;
        return nullptr;
    }
    return QQuickPaintedItem::updatePaintNode(old, data);
}

void GlamDust::paint(QPainter* painter) {
    QRandomGenerator random{quint32(seed_)};
    const auto uniform = [&] { return random.generateDouble(); };
    painter->setPen(Qt::NoPen);

    constexpr std::array radii{1.0, 1.0, 1.5, 1.5, 2.0, 2.5};
    for (int i = 0; i < dust_; ++i) {
        // The braces fix the order of the draws, x before y. The power pulls dots upwards: 0.5
        // becomes about 0.38 of the height.
        const QPointF centre{uniform() * width(), std::pow(uniform(), 1.4) * height()};
        const qreal radius = radii[random.bounded(quint32(radii.size()))];
        drawHalo(*painter, centre, std::numbers::pi * std::pow(radius + 2, 2), 3, 0.25);
        const QColor tone = between(lightGold, gold, float(uniform()));
        painter->setBrush(withAlpha(tone, 0.55 + 0.45 * uniform()));
        painter->drawEllipse(centre, radius, radius);
    }

    for (int i = 0; i < sparkles_; ++i) {
        const QPointF centre{0.94 * uniform() * width(), 0.7 * uniform() * height()};
        const qreal radius = random.bounded(4, 8);
        // Eight triangles of ½ · r · 0.28r · sin 45° make a star of about 0.79 r², hence the 0.8.
        drawHalo(*painter, centre, 0.8 * radius * radius, 4, 0.55);
        painter->setBrush(lightGold);
        painter->drawPolygon(star(centre, radius, 0.28));
    }
}

} // namespace sv
