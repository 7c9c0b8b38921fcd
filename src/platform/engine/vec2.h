#pragma once

#include <cmath>

namespace qorva {

struct Vec2 {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend bool operator==(Vec2, Vec2) = default;
};

// The reference screen, in the pixels that scenes are laid out in. A wider or taller window adds to one side.
inline constexpr Vec2 kReferenceScreen{1920, 1080};
// The world has its origin in the middle of the screen and y upwards; the reference screen is 10 units high.
inline constexpr double kPixelsPerUnit = kReferenceScreen.y / 10;

}  // namespace qorva
