/*
 * Produces the image of a sprite at the pixel size asked for. draw() takes a picture set by hand
 * if there is one, else the packaged file, alone or composed onto its underlay, and passes the
 * result to finish() for cropping, tint, scroll and rounded corners. Packaged images are cached in
 * the runtime before finish(), so a change of tint, scroll or radius reuses them.
 */
#include "platform/engine/sprite.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/engine/resources.h"
#include "platform/engine/stage.h"

namespace qorva {
namespace {

// For a 200x100 picture in 100x100 pixels, Fit gives 100x50 and Cover 200x100, whose excess
// cropped() cuts off later. The lower bound of 1 keeps a very thin picture from vanishing: 1000x1
// would otherwise fit as 100x0.
QSize scaledSize(QSize natural, QSize pixels, Sprite::Fill fill) {
    if (fill == Sprite::Fill::Stretch) return pixels;
    const auto mode = fill == Sprite::Fill::Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding;
    return natural.scaled(pixels, mode).expandedTo({1, 1});
}

QImage scaled(const QImage& image, QSize pixels, Sprite::Fill fill) {
    if (image.isNull()) return {};
    // Scaled as it is, a picture with a palette loses its half-clear colours.
    const QImage direct = image.colorCount() > 0 ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied) : image;
    return direct.scaled(scaledSize(image.size(), pixels, fill), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage load(const QString& file, QSize pixels, Sprite::Fill fill) {
    if (!file.endsWith(".svg")) return scaled(QImageReader(file).read(), pixels, fill);
    QSvgRenderer svg(file);
    if (!svg.isValid()) return {};
    QImage image = Drawn::blank(scaledSize(svg.defaultSize(), pixels, fill));
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

QImage cropped(const QImage& image, QSize pixels) {
    if (image.width() <= pixels.width() && image.height() <= pixels.height()) return image;
    QRect middle({0, 0}, pixels.boundedTo(image.size()));
    middle.moveCenter(image.rect().center());
    return image.copy(middle);
}

// The size is part of the key, so `name` must carry everything else that changes the pixels, such
// as the fill or the inset. The cache owns the inserted copy and may drop it at once if it is too
// big, hence the return of the local image.
QImage cached(Stage& stage, const QString& name, QSize pixels, const std::function<QImage()>& paint) {
    auto& cache = stage.runtime().images();
    const QString key = QStringLiteral("%1 %2x%3").arg(name).arg(pixels.width()).arg(pixels.height());
    if (const QImage* known = cache.object(key)) return *known;
    QImage image = paint();
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

}  // namespace

Sprite::Sprite(QQuickItem* parent) : Drawn(parent) {
    connect(this, &Sprite::lookChanged, this, &Drawn::redraw);
    connect(this, &SceneObject::spriteChanged, this, [this] {
        picture_ = QImage();
        redraw();
    });
}

void Sprite::setPicture(QImage picture) {
    // This must come before the assignment, because the spriteChanged handler set up in the
    // constructor clears picture_.
    setSprite("");
    picture_ = std::move(picture);
    redraw();
}

void Sprite::setScroll(double scroll) {
    if (std::exchange(scroll_, scroll) != scroll) redraw();
}

QImage Sprite::draw(QSize pixels) {
    if (!picture_.isNull()) return finish(scaled(picture_, pixels, fill_), pixels);
    const auto file = resources::locate(sprite());
    if (!file) return {};
    return finish(underlay_.isEmpty() ? packaged(*file, pixels, fill_) : onUnderlay(*file, pixels), pixels);
}

QImage Sprite::packaged(const QString& file, QSize pixels, Fill fill) const {
    return cached(*stage(), file + QString::number(int(fill)), pixels, [&] { return load(file, pixels, fill); });
}

QImage Sprite::onUnderlay(const QString& file, QSize pixels) const {
    // Converts the margin from item units to pixels: a margin of 10 on an item 100 wide, drawn 200
    // pixels wide, gives 20 on every side.
    const int inset = qRound(margin_ * pixels.width() / width());
    return cached(*stage(), file + underlay_ + QString::number(inset), pixels, [&] {
        QImage image = blank(pixels);
        QPainter painter(&image);
        painter.drawImage(0, 0,
                          packaged(resources::locate(underlay_.toStdString()).value_or(""), pixels, Fill::Stretch));
        painter.drawImage(inset, inset, load(file, pixels - QSize(2 * inset, 2 * inset), Fill::Stretch));
        // Painting has to end before the image is handed out, since the painter would otherwise
        // still be active on it during the return.
        painter.end();
        return image;
    });
}

QImage Sprite::finish(QImage image, QSize pixels) const {
    if (image.isNull()) return image;
    image = tinted(cropped(image, pixels));
    if (radius_ <= 0 && scroll_ == 0) return image;

    QBrush texture(image);
    // Only the fraction of the scroll counts, as the brush repeats the picture. At a height of
    // 200, a scroll of 1.25 shifts it down by 50 pixels and -0.25 by 150. Rounding to whole pixels
    // avoids blurring it.
    texture.setTransform(QTransform::fromTranslate(0, std::round((scroll_ - std::floor(scroll_)) * image.height())));
    QImage shaped = blank(image.size());
    QPainter painter(&shaped);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(texture);
    const double corner = radius_ * pixels.width() / width();
    painter.drawRoundedRect(shaped.rect(), corner, corner);
    return shaped;
}

}  // namespace qorva
