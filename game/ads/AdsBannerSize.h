#pragma once
#include <cstdint>
#include <string>

namespace Quorvex::Utils {

// A banner's size: a custom width and height, or one of the network's named sizes
// (which leave width and height at 0 and travel by name).
class AdsBannerSize {
public:
    AdsBannerSize(int32_t w, int32_t h) : width(w), height(h), description("CUSTOM") { }
    explicit AdsBannerSize(std::string name) : description(std::move(name)) { }

    int32_t Width() const { return width; }
    int32_t Height() const { return height; }
    const std::string& Description() const { return description; }

    static const AdsBannerSize BANNER;
    static const AdsBannerSize LARGE;
    static const AdsBannerSize RECTANGLE;
    static const AdsBannerSize SMART;

    int32_t width = 0;
    int32_t height = 0;
    std::string description;
};

} // namespace Quorvex::Utils
