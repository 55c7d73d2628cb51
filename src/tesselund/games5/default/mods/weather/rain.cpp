// Rain leaves water on the land, and dry air takes it away again.
#include <algorithm>

#include "tesselund/games5/default/mods/weather/internal.h"
#include "tesselund/games5/default/mods/weather/precipitation.h"

namespace tesselund::weather {
namespace {

constexpr double EVAPORATION_HUMIDITY_MAX = 90;

constexpr ParticleSpawner RAINDROPS = {
    .amount = 30,
    .time = 0.5,
    .minpos = {-15, 15, -15},
    .maxpos = {15, 10, 15},
    .minvel = {0, -20, 0},
    .maxvel = {0, -20, 0},
    .minexptime = 0.9,
    .maxexptime = 1.1,
    .minsize = 2,
    .maxsize = 3,
    .vertical = true,
    .texture = "weather_rain.png",
};

// Flowing water must pass here too, or rain_on could not raise water that already lies on the
// land.
bool catches_rain(DrawType drawtype) {
    return drawtype == DrawType::normal || drawtype == DrawType::nodebox ||
           drawtype == DrawType::flowingliquid || drawtype == DrawType::liquid ||
           drawtype == DrawType::allfaces_optional;
}

void rain_on(World& world, const Weather& weather, NodeRecord water, Cell cell, NodeRecord node,
             ObjectCounts) {
    const double strength = weather.get_rain(cell);
    if (strength == 0 || !catches_rain(node.definition().drawtype)) return;
    if (!is_under_open_sky(world, cell.above())) return;

    // A strength of 0.2 gives 0.6, lifted to 1; full strength gives 3. Flowing water is then
    // raised by 4 to 12 levels, while a new layer starts at 1 to 3. Any other node takes the
    // second branch and needs air above it.
    const double amount = std::max(1.0, 3 * strength);
    if (node.id() == water.id()) {
        world.add_node_level(cell, floor_to_int(4 * amount));
    } else if (world.get_node(cell.above()).is_air()) {
        world.set_node(cell.above(), water);
        world.set_node_level(cell.above(), floor_to_int(amount));
    }
}

void evaporate(World& world, const Weather& weather, Cell cell, NodeRecord, ObjectCounts) {
    const double humidity = world.get_humidity(cell);
    // Water stays while it rains on its cell; a humidity of exactly 90 still dries it.
    if (weather.get_rain(cell) > 0 || humidity > EVAPORATION_HUMIDITY_MAX) return;
    if (!world.get_node(cell.above()).is_air()) return;
    // Drier air takes more: a humidity of 20 gives 80 / 20 = 4 levels. At 90 the division gives
    // 0.5, which rounds down to 0, so the maximum keeps the loss at 1.
    world.add_node_level(cell, -std::max(1, floor_to_int((100 - humidity) / 20)));
}

}  // namespace

void load_rain(Core& core) {
    // std::bind_front copies its arguments, so the world and the weather go in as references.
    // Bound arguments come first: the rule itself supplies just the cell, the node and the counts.
    const auto world = std::ref(core.world);
    const auto weather = std::cref(core.modules.get<Weather>());
    show_precipitation(core, &Weather::get_rain, RAINDROPS);
    core.rules.register_abm({
        .nodenames = {"group:crumbly", "group:snappy", "group:cracky", "group:choppy",
                      "group:water"},
        .neighbors = {"air"},
        .interval = 15,
        .chance = 50,
        .action = std::bind_front(rain_on, world, weather, core.items.node("water_flowing")),
    });
    core.rules.register_abm({
        .nodenames = {"default:water_flowing"},
        .neighbors = {"air"},
        .interval = 10,
        .chance = 10,
        .action = std::bind_front(evaporate, world, weather),
    });
}

}  // namespace tesselund::weather
