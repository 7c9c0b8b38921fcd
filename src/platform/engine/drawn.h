#pragma once

#include <QImage>

#include "platform/engine/scene_object.h"

namespace qorva {

// A scene object that paints itself into an image as large as it appears on the screen. So it is crisp in any
// window, needs no shader, and costs nothing while it is hidden or there is no window at all.
class Drawn : public SceneObject {
    Q_OBJECT

public:
    explicit Drawn(QQuickItem* parent = nullptr);

    void redraw();
    static QImage blank(QSize size);

protected:
    // An image of at most `pixels`, shown in the middle of the object; a null image shows nothing.
    virtual QImage draw(QSize pixels) = 0;
    QImage tinted(QImage image) const;

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void updatePolish() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QImage image_;
    QRectF place_;
    bool stale_ = true;
};

// A round band, filled clockwise from the top as far as `fill` (0 to 1) says, in the object's tint.
class Ring : public Drawn {
    Q_OBJECT
    Q_PROPERTY(double fill READ fill WRITE setFill)
    Q_PROPERTY(double thickness MEMBER thickness_)

public:
    using Drawn::Drawn;

    double fill() const { return fill_; }
    void setFill(double fill);

protected:
    QImage draw(QSize pixels) override;

private:
    double fill_ = 1;
    double thickness_ = 10;
};

}  // namespace qorva
