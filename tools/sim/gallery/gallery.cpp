/*
 * Opens the picture folder, runs the areas the options ask for and saves what a phone's stage
 * shows as PNG files. Each area gets a Gallery of its own, so folder and size are shared while the
 * area's name tells the files apart. An unwritable file, a state that is never reached and an
 * unknown area all end in an exception.
 */
#include "sim/gallery/gallery.h"

#include <QCoreApplication>

#include "platform/engine/display.h"
#include "sim/gallery/areas.h"

namespace qorva::sim {

Phone& Gallery::addPhone(World& world, Settings settings) const {
    Phone& phone = world.addPhone(std::move(settings));
    phone.device().stage().resize(size_);
    return phone;
}

void Gallery::shoot(Phone& phone, const std::string& name) const {
    Display window(phone.device().stage(), size_);
    // Area "hub" and name "menu" give hub-menu.png. A name used twice within an area would
    // overwrite the first picture.
    const auto file = folder_ / (area_ + "-" + name + ".png");
    constexpr int kLightCompression = 80;
    if (!window.grabWindow().save(QString::fromStdString(file), "png", kLightCompression)) {
        throw std::runtime_error("Cannot write " + file.string() + ".");
    }
}

void Gallery::await(World& world, const std::string& what, const std::function<bool()>& reached, double limit) {
    if (!world.runUntil(reached, limit)) throw std::runtime_error("The gallery never reached " + what + ".");
}

bool drawGallery(const Options& options) {
    std::filesystem::create_directories(options.folder);
    bool drewAny = false;
    for (const auto& [area, draw] : kAreas) {
        if (!options.only.empty() && options.only != area) continue;
        draw(Gallery(options.folder, area, options.size));
        drewAny = true;
    }
    // Reached only with a filter that matched no area exactly.
    if (!drewAny) throw std::invalid_argument("The gallery has no area \"" + options.only + "\".");
    return true;
}

}  // namespace qorva::sim
