/*
 * Paints either a solid slab or, with a feather above 0, a soft shadow, and tints the result. The
 * painter is scaled so that both ways of painting work in the object's own units, whatever the
 * number of pixels. A change of any look property leads to a redraw.
 */
#include "platform/engine/plate.h"

#include <QEasingCurve>
#include <QPainter>

namespace qorva {
namespace {

constexpr int kShadowSteps = 8;

QBrush downwards(const QRectF& area, const QColor& top, const QColor& bottom) {
    if (!bottom.isValid()) return top;
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

void drawInset(QPainter& painter, const QRectF& area, double radius, double inset) {
    // The radius is first limited to half the shorter side, then shrinks with the inset, so that
    // nested outlines keep parallel corners. On a 40 by 40 plate a radius of 100 becomes 20, and
    // 15 at an inset of 5.
    const double corner = std::max(std::min({radius, area.width() / 2, area.height() / 2}) - inset, 0.0);
    painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), corner, corner);
}

}  // namespace

Plate::Plate(QQuickItem* parent) : Drawn(parent) {
    connect(this, &Plate::lookChanged, this, &Drawn::redraw);
}

QImage Plate::draw(QSize pixels) {
    // A shadow is painted small and enlarged, which blurs it for next to nothing.
    const bool shadow = feather_ > 0;
    // One step of the falloff gets about one pixel: a feather of 16 paints a shadow 200 wide at
    // 100 pixels, but never at more than was asked for.
    const QSize painted = shadow ? (size() * (kShadowSteps / feather_)).toSize().boundedTo(pixels) : pixels;
    QImage image = blank(painted.expandedTo({1, 1}));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(image.width() / width(), image.height() / height());
    painter.setPen(Qt::NoPen);
    shadow ? paintShadow(painter) : paintSlab(painter);
    painter.end();
    return tinted(image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void Plate::paintSlab(QPainter& painter) const {
    const QRectF area = boundingRect();
    painter.setBrush(downwards(area, color_, color2_));
    drawInset(painter, area, radius_, rim_ / 2);
    if (gloss_ > 0) {
        const QRectF upper(0, 0, width(), height() * 0.56);
        painter.setBrush(downwards(upper, QColor::fromRgbF(1, 1, 1, float(gloss_)), QColor(255, 255, 255, 8)));
        // On a disc its corners would stick out.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        drawInset(painter, upper, radius_, rim_ + 3);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (rim_ > 0) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(downwards(area, rimColor_, rimColor2_), rim_));
        // The pen is centred on its line, so an inset of half the rim keeps the rim inside the
        // object.
        drawInset(painter, area, radius_, rim_ / 2);
    }
}

void Plate::paintShadow(QPainter& painter) const {
    // Each smaller shape replaces what lies under it; blending would add up the steps and make the
    // middle too dark.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QEasingCurve falloff(QEasingCurve::InOutQuad);
    for (int step = 1; step <= kShadowSteps; ++step) {
        const double share = double(step) / kShadowSteps;
        QColor shade = color_;
        // Step 2 of 8 is a share of 0.25, which the curve turns into 0.125 of the colour's alpha.
        shade.setAlphaF(float(color_.alphaF() * falloff.valueForProgress(share)));
        painter.setBrush(shade);
        drawInset(painter, boundingRect(), radius_ + feather_, feather_ * share);
    }
}

}  // namespace qorva
