#pragma once

#include <QImage>

#include "platform/engine/drawn.h"

namespace qorva {

// Shows the packaged picture named by `sprite`, or a downloaded one, multiplied by the object's tint.
class Sprite : public Drawn {
    Q_OBJECT
    Q_PROPERTY(Fill fill MEMBER fill_ NOTIFY lookChanged)
    // Rounds the corners; half the width makes a disc.
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY lookChanged)
    // A packaged picture, such as a shadow, that fills the object beneath the sprite, which then keeps `margin` from
    // the edges. The two are drawn as one, and a clear border keeps the edges smooth when the object is turned.
    Q_PROPERTY(QString underlay MEMBER underlay_ NOTIFY lookChanged)
    Q_PROPERTY(double margin MEMBER margin_ NOTIFY lookChanged)

public:
    enum class Fill { Fit, Cover, Stretch };
    Q_ENUM(Fill)

    explicit Sprite(QQuickItem* parent = nullptr);

    // Shows a picture that is not packaged, until the next setSprite(). A null picture shows nothing.
    void setPicture(QImage picture);
    const QImage& picture() const { return picture_; }

    // Scrolls the picture, which repeats, by so many of its heights.
    double scroll() const { return scroll_; }
    void setScroll(double scroll);

Q_SIGNALS:
    void lookChanged();

protected:
    QImage draw(QSize pixels) override;

private:
    QImage packaged(const QString& file, QSize pixels, Fill fill) const;
    QImage onUnderlay(const QString& file, QSize pixels) const;
    QImage finish(QImage image, QSize pixels) const;

    QImage picture_;
    Fill fill_ = Fill::Fit;
    double radius_ = 0;
    double scroll_ = 0;
    QString underlay_;
    double margin_ = 0;
};

}  // namespace qorva
