/*
 * Works out how hard it snows or rains at a position, from heat, humidity and the cloud height,
 * and shows the fall to players. The rules for snow and rain on the land ask the same two
 * functions that show_precipitation gets as a member pointer. Particles and land therefore follow
 * one strength.
 */
#include "tesselund/games5/default/mods/weather/precipitation.h"

#include "tesselund/games5/default/mods/default/default.h"

namespace tesselund::weather {
namespace {

constexpr double SNOW_HUMIDITY = 65;
constexpr double RAIN_HUMIDITY = 75;
constexpr double RAIN_HEAT_MAX = 50;

// From 0 at the threshold to 1 at a humidity of 100.
double strength(double humidity, double threshold) {
    // For rain at a humidity of 80 this gives (80 - 75) / (100 - 75) = 0.2. At the threshold
    // itself the result is 0 too.
    return humidity < threshold ? 0 : (humidity - threshold) / (100 - threshold);
}

}  // namespace

double Weather::get_snow(std::optional<Position> pos) const {
    if (!pos || pos->y > cloud_height_) return 0;
    const Cell cell = nearest_cell(*pos);
    if (world_.get_heat(cell) >= 0) return 0;
    return strength(world_.get_humidity(cell), SNOW_HUMIDITY);
}

double Weather::get_rain(std::optional<Position> pos) const {
    if (!pos || pos->y > cloud_height_) return 0;
    const Cell cell = nearest_cell(*pos);
    const double heat = world_.get_heat(cell);
    // Snow needs a heat below 0 and rain one above it, so at exactly 0 neither falls.
    if (heat <= 0 || heat > RAIN_HEAT_MAX) return 0;
    return strength(world_.get_humidity(cell), RAIN_HUMIDITY);
}

bool is_under_open_sky(World& world, Cell cell) {
    return world.get_node_light(cell, NOON) == default_::LIGHT_SUN;
}

void show_precipitation(Core& core, double (Weather::*strength_at)(std::optional<Position>) const,
                        const ParticleSpawner& at_full_strength) {
    const Weather& weather = core.modules.get<Weather>();
    // The hook outlives this call, so it keeps its own copy of the spawner; core and weather are
    // held by reference and must outlive the hook.
    core.hooks.globalstep.add([&core, &weather, strength_at, at_full_strength](double) {
        for (const ObjectRef player : core.players.get_connected_players()) {
            const Position pos = player.get_pos();
            const Cell cell = nearest_cell(pos);
            const double strength = (weather.*strength_at)(pos);
            if (strength == 0 || !core.world.get_node(cell).is_air()) continue;
            if (!is_under_open_sky(core.world, cell)) continue;

            ParticleSpawner spawner = at_full_strength;
            spawner.amount *= strength;
            spawner.minpos = addvectors(pos, spawner.minpos);
            spawner.maxpos = addvectors(pos, spawner.maxpos);
            spawner.playername = player.get_player_name();
            core.effects.add_particlespawner(spawner);
        }
    });
}

}  // namespace tesselund::weather
