#pragma once

#include "platform/engine/drawn.h"

namespace qorva {

// A rounded slab with a gradient, a rim and a shine: what panels, buttons and badges are made of.
// Unlike a Rectangle it keeps clean edges at any zoom on the software renderer.
class Plate : public Drawn {
    Q_OBJECT
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY lookChanged)
    // The fill runs from `color` at the top to `color2`, if given, at the bottom; the rim's likewise.
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY lookChanged)
    Q_PROPERTY(QColor color2 MEMBER color2_ NOTIFY lookChanged)
    Q_PROPERTY(double rim MEMBER rim_ NOTIFY lookChanged)
    Q_PROPERTY(QColor rimColor MEMBER rimColor_ NOTIFY lookChanged)
    Q_PROPERTY(QColor rimColor2 MEMBER rimColor2_ NOTIFY lookChanged)
    // The strength of the shine on the upper half, 0 to 1.
    Q_PROPERTY(double gloss MEMBER gloss_ NOTIFY lookChanged)
    // Above 0 the plate is a shadow or a glow of `color`, which fades out over this width at its edges.
    Q_PROPERTY(double feather MEMBER feather_ NOTIFY lookChanged)

public:
    explicit Plate(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void lookChanged();

protected:
    QImage draw(QSize pixels) override;

private:
    void paintSlab(QPainter& painter) const;
    void paintShadow(QPainter& painter) const;

    double radius_ = 0;
    QColor color_ = Qt::transparent;
    QColor color2_;
    double rim_ = 0;
    QColor rimColor_ = Qt::white;
    QColor rimColor2_;
    double gloss_ = 0;
    double feather_ = 0;
};

}  // namespace qorva
