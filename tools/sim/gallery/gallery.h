#pragma once

#include <filesystem>

#include "harness/world.h"
#include "sim/options.h"

namespace qorva::sim {

// Draws what a phone shows into a folder of PNG files.
class Gallery {
public:
    Gallery(std::filesystem::path folder, std::string area, QSize size)
        : folder_(std::move(folder)), area_(std::move(area)), size_(size) {}

    // A phone whose screen has the gallery's size from the start.
    Phone& addPhone(World& world, Settings settings = {}) const;
    QSize size() const { return size_; }
    // Writes AREA-NAME.png.
    void shoot(Phone& phone, const std::string& name) const;
    // Runs the world until the state to be drawn is reached, and throws if it never is.
    static void await(World& world, const std::string& what, const std::function<bool()>& reached, double limit = 120);

private:
    std::filesystem::path folder_;
    std::string area_;
    QSize size_;
};

bool drawGallery(const Options& options);

}  // namespace qorva::sim
