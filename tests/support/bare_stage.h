/*
 * Gives tests a simulated world with one phone, a way to place named objects on its stage, and PNG
 * bytes made in memory.
 */
#pragma once

#include <gtest/gtest.h>

#include <QBuffer>

#include "harness/world.h"

namespace qorva {

// A phone with no scene open, whose objects the test makes itself.
class BareStage : public testing::Test {
protected:
    template <class T = SceneObject>
    T& add(const std::string& name = "", SceneObject* parent = nullptr, QRectF place = {100, 100, 200, 200}) {
        auto* object = new T(parent ? parent : &device.stage().root());
        object->setName(name);
        object->setPosition(place.topLeft());
        object->setSize(place.size());
        return *object;
    }

    static QByteArray png(QColor color, QSize size = {8, 8}) {
        QImage picture(size, QImage::Format_RGB32);
        // A new QImage has uninitialised pixels, so it must be filled before it is saved.
        picture.fill(color);
        QBuffer file;
        picture.save(&file, "png");
        return file.data();
    }

    // The order of these members matters: each of the later ones is initialised from one above it.
    sim::World world{1, 0.05};
    sim::Phone& phone = world.addPhone();
    Device& device = phone.device();
    Scope scope{device.clock()};
};

}  // namespace qorva
