// Snow falls, settles where it lies lowest, and is pressed into ice.
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/weather/internal.h"
#include "tesselund/games5/default/mods/weather/precipitation.h"

namespace tesselund::weather {
namespace {

constexpr double DEFAULT_TIME_SPEED = 72;

constexpr ParticleSpawner SNOWFLAKES = {
    .amount = 8,
    .time = 0.4,
    .minpos = {-30, 20, -30},
    .maxpos = {30, 15, 30},
    .minvel = {-16, -8, -13},
    .maxvel = {16, -8, 13},
    .minacc = {-16, -8, -13},
    .maxacc = {-16, -8, -13},
    .minexptime = 1,
    .maxexptime = 1.4,
    .minsize = 3,
    .maxsize = 4,
    .collisiondetection = true,
    .texture = "weather_snow.png",
};

constexpr Cell DRIFT_DIRECTIONS[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, -1}, {0, 0, 1}};

// Liquids are left out, unlike for rain, so snow is not laid on them.
bool carries_snow(DrawType drawtype) {
    return drawtype == DrawType::normal || drawtype == DrawType::nodebox ||
           drawtype == DrawType::allfaces_optional;
}

class Snowfall {
public:
    explicit Snowfall(Core& core)
        : world_(core.world),
          weather_(core.modules.get<Weather>()),
          base_(core.modules.get<default_::Default>()),
          snow_(core.items.node("snow")),
          ice_(core.items.node("default:ice")) {}

    void operator()(Cell cell, NodeRecord node, ObjectCounts) const {
        const double amount = weather_.get_snow(cell);
        if (amount == 0 || !carries_snow(node.definition().drawtype)) return;
        if (!is_under_open_sky(world_, cell.above())) return;

        // A strength of 0.4 gives 1.8, rounded down to 1 level; 0.5 gives 2 and full strength 3.
        int add = floor_to_int(1 + 2 * amount);
        if (node.id() == snow_.id()) {
            cell = lowest_snow_near(cell);
            // The result is taken as the levels that found no room. If there are none, the work is
            // done; otherwise the full snow turns to ice and the rest starts a new layer on top.
            // With a time speed of 0 or less there is no ice, and the rest is dropped.
            add = world_.add_node_level(cell, add);
            if (add <= 0 || base_.time_speed <= 0) return;
            world_.set_node(cell, ice_);
        }
        if (!world_.get_node(cell.above()).is_air()) return;
        world_.set_node(cell.above(), snow_);
        world_.add_node_level(cell.above(), add);
    }

private:
    // Each look starts from the lowest snow found so far.
    Cell lowest_snow_near(Cell lowest) const {
        // With level 5 at the start and 3 at +x, the search moves to +x, looks back at the 5, then
        // goes on along z from the new cell, so it can end diagonally from the start. A level of 1
        // or less ends it early.
        for (const Cell direction : DRIFT_DIRECTIONS) {
            const int level = world_.get_node_level(lowest);
            if (level <= 1) break;
            const Cell next = lowest + direction;
            if (world_.get_node(next).id() == snow_.id() && world_.get_node_level(next) < level) {
                lowest = next;
            }
        }
        return lowest;
    }

    World& world_;
    const Weather& weather_;
    // Read through the reference on each run, so a later change of time_speed takes effect.
    const default_::Default& base_;
    NodeRecord snow_, ice_;
};

}  // namespace

void load_snow(Core& core) {
    // Snowfall reads this number to decide whether full snow may turn to ice.
    core.modules.get<default_::Default>().time_speed =
        core.settings.get_number("time_speed").value_or(DEFAULT_TIME_SPEED);
    show_precipitation(core, &Weather::get_snow, SNOWFLAKES);
    core.rules.register_abm({
        .nodenames = {"group:crumbly", "group:snappy", "group:cracky", "group:choppy",
                      "group:melts"},
        .neighbors = {"air"},
        .interval = 10,
        .chance = 50,
        .action = Snowfall(core),
    });
}

}  // namespace tesselund::weather
