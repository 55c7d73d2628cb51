// What heat and humidity do to the land: soil cover, wild grass, snow and rain.
#pragma once

#include <optional>

#include "tesselund/platform/core.h"

namespace tesselund::weather {

Module module();

// The module's table: core.modules.get<weather::Weather>()
class Weather {
public:
    Weather(const World& world, double cloud_height) : world_(world), cloud_height_(cloud_height) {}

    // How hard it snows or rains there: 0 for not at all, and 1 in fully humid air.
    double get_snow(std::optional<Position> pos) const;
    double get_rain(std::optional<Position> pos) const;

private:
    const World& world_;
    double cloud_height_;
};

constexpr Position addvectors(Position a, Vector b) {
    return a + b;
}

}  // namespace tesselund::weather
