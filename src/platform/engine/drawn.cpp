/*
 * Keeps a finished picture for each object and hands it to the scene graph as a texture. A change
 * marks the picture stale and asks for a polish; the polish calls draw() on the main thread at the
 * size in device pixels, then asks for an update that puts the image into a node. The stale mark
 * stays set while there is no window, stage or visible object, so the work is put off and not
 * lost.
 */
#include "platform/engine/drawn.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <span>

#include "platform/engine/stage.h"

namespace qorva {

Drawn::Drawn(QQuickItem* parent) : SceneObject(parent) {
    setFlag(ItemHasContents);
    connect(this, &SceneObject::tintChanged, this, &Drawn::redraw);
}

void Drawn::redraw() {
    stale_ = true;
    // Without a window or while hidden only the mark is set; itemChange() calls again when either
    // comes.
    if (window() && isVisible()) polish();
}

QImage Drawn::blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage Drawn::tinted(QImage image) const {
    const QColor tint = this->tint();
    if (tint == Qt::white) return image;
    // Premultiplied colours may not exceed their alpha, so the tint's colours are multiplied by
    // its alpha too. A white tint of alpha 128 gives factors of 128, and an opaque white pixel
    // becomes 128 in all four channels.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const int alpha = tint.alpha();
    const int red = tint.red() * alpha / 255, green = tint.green() * alpha / 255, blue = tint.blue() * alpha / 255;
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        pixel = qRgba(qRed(pixel) * red / 255, qGreen(pixel) * green / 255, qBlue(pixel) * blue / 255,
                      qAlpha(pixel) * alpha / 255);
    }
    return image;
}

// Painting happens here, on the main thread, and the render thread is only handed the result.
void Drawn::updatePolish() {
    if (!stale_ || !window() || !isVisible() || !stage()) return;
    stale_ = false;
    const double density = stage()->zoom() * window()->effectiveDevicePixelRatio();
    // An object 100 wide at zoom 1.5 and a pixel ratio of 2 asks for 300 pixels.
    const QSize pixels = (size() * density).toSize();
    image_ = pixels.isEmpty() ? QImage() : draw(pixels);
    if (!image_.isNull()) {
        // draw() may return less than it was asked for: 150 of 300 pixels on an object 100 wide
        // are shown 50 wide, in the middle.
        place_.setSize({width() * image_.width() / pixels.width(), height() * image_.height() / pixels.height()});
        place_.moveCenter(boundingRect().center());
    }
    update();
}

QSGNode* Drawn::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (image_.isNull()) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image_));
    // The node frees its texture when it gets the next one or is deleted; otherwise each repaint
    // would leave one behind.
    node->setOwnsTexture(true);
    node->setSourceRect(image_.rect());
    node->setRect(place_);
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}

void Drawn::geometryChange(const QRectF& now, const QRectF& before) {
    SceneObject::geometryChange(now, before);
    if (now.size() != before.size()) redraw();
}

void Drawn::itemChange(ItemChange change, const ItemChangeData& data) {
    SceneObject::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged) stale_ = true;
    if (change == ItemVisibleHasChanged && !data.boolValue && !image_.isNull()) {
        image_ = QImage();  // A hidden backdrop should not hold megabytes.
        stale_ = true;
        update();
    }
    if (stale_ &&
        (change == ItemSceneChange || change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged)) {
        redraw();
    }
}

void Ring::setFill(double fill) {
    if (std::exchange(fill_, std::clamp(fill, 0.0, 1.0)) != fill_) redraw();
}

QImage Ring::draw(QSize pixels) {
    if (fill_ <= 0) return {};
    QImage image = blank(pixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double band = thickness_ * pixels.width() / width();
    painter.setPen(QPen(tint(), band, Qt::SolidLine, Qt::RoundCap));
    // Half of the pen lies outside the arc's line, so the line moves in by that much, and one
    // pixel more for the smoothed edge.
    const double inset = band / 2 + 1;
    constexpr int kFullTurn = 360 * 16;
    // Qt counts sixteenths of a degree anticlockwise from the right: a quarter turn, 1440, is the
    // top, and a negative span runs clockwise. A fill of 0.25 spans -1440.
    painter.drawArc(QRectF(image.rect()).adjusted(inset, inset, -inset, -inset), kFullTurn / 4,
                    -static_cast<int>(fill_ * kFullTurn));
    return image;
}

}  // namespace qorva
