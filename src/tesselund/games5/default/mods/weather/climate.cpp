// The climate shapes the surface: soil greens, dries or is snowed over, and grass grows into trees.
#include <algorithm>
#include <array>

#include "tesselund/games5/default/mods/weather/internal.h"

namespace tesselund::weather {
namespace {

// Above the first heat soil dries where the humidity is below `grass_humidity_min2`, and above the
// second it dries anywhere.
constexpr double grass_heat_max = 41;
// Between the two heats humidity decides: at heat 50 soil dries at humidity 40 but not at 60,
// while at heat 75 it dries at both.
constexpr double grass_heat_max2 = 71;
constexpr double grass_humidity_min = 10;
constexpr double grass_humidity_min2 = 50;
constexpr int grass_light_min = 2;

constexpr double GRASS_HEAT_MIN = 5;
constexpr double FROST_HEAT = -5;
// Below these humidities turf dries and tall grass withers, and above the last frost leaves snow.
constexpr double TURF_HUMIDITY_MIN = 2, TALL_GRASS_HUMIDITY_MIN = 3, FROST_HUMIDITY = 5;

constexpr int SPROUT_ONE_IN = 50;
// Grass draws from 1 to this less the humidity, and grows by a draw up to the second.
constexpr int GROWTH_DRAW_RANGE = 110, GROWING_DRAW_MAX = 5;
// Stages 4 and 5 count as tall, and only they can wither.
constexpr int GRASS_STAGES = 5, FIRST_TALL_STAGE = 4;

struct Climate {
    double heat, humidity;

    // Turf holds out in drier air than bare dirt does, hence the bound.
    bool dries_soil(double humidity_min) const {
        return (heat > grass_heat_max && humidity < grass_humidity_min2) ||
               humidity < humidity_min || heat > grass_heat_max2;
    }
    bool frosts_soil() const { return heat < FROST_HEAT && humidity > FROST_HUMIDITY; }
    bool greens_soil() const {
        return heat > GRASS_HEAT_MIN && heat < grass_heat_max && humidity > grass_humidity_min;
    }
    bool withers_tall_grass() const {
        return heat < FROST_HEAT || heat > grass_heat_max || humidity < TALL_GRASS_HUMIDITY_MIN;
    }
    // The first match wins, so the order matters: heat 30 with humidity 80 also fits the last
    // case, yet gives a jungle sapling. Some climates have none, such as heat 30 with humidity 25.
    std::optional<std::string_view> sapling() const {
        if (humidity > 75 && heat > 25) return "default:junglesapling";
        if (humidity < 20 && heat > 25) return "default:acacia_sapling";
        if (humidity > 30 && heat < 10) return "default:pine_sapling";
        if (humidity > 40 && heat < 40) return "default:sapling";
        return std::nullopt;
    }
};

// Either an opaque node or a liquid on top is enough.
bool smothers_soil(const NodeDefinition& top) {
    const bool lets_light_through = top.sunlight_propagates || top.paramtype == ParamType::light;
    return !lets_light_through || top.liquidtype != LiquidType::none;
}

// Holds the rules for single cells. It looks up the content ids once, when it is built, so that
// the frequent calls compare ids and not names.
class Surface {
public:
    explicit Surface(Core& core) : core_(core) {}

    void cover_soil(Cell cell, NodeRecord soil) const {
        // Above the map lies the open sky.
        if (!is_in_map(cell.above())) return weather_open_soil(cell, soil);
        const NodeRecord top = core_.world.get_node(cell.above());
        // What lies above is not known here, so the soil waits for a later visit.
        if (top.is_ignore() || !top.is_registered()) return;
        if (smothers_soil(top.definition())) {
            // Smothering takes only the grass: turf becomes dirt and dry turf dry dirt, while bare
            // soil stays. `soil` keeps its old id throughout, so one visit makes one change.
            if (soil.id() == dry_turf_) change(cell, soil, dry_dirt_);
            if (soil.id() == turf_) change(cell, soil, dirt_);
        } else if (snow_cover_.contains(top)) {
            change(cell, soil, snowy_dirt_);
        } else if (top.is_air()) {
            // Under any other node, such as a plant that lets light through, the soil stays as it
            // is.
            weather_open_soil(cell, soil);
        }
    }

    void grow_grass(Cell cell, NodeRecord plant) const {
        const Climate climate = climate_at(cell);
        const int stage = stage_of(plant);
        // Comes before the limits on growth, since the climates that wither tall grass lie mostly
        // outside them.
        if (stage >= FIRST_TALL_STAGE && climate.withers_tall_grass()) {
            return change(cell, plant, dry_shrub_);
        }
        if (climate.heat < GRASS_HEAT_MIN || climate.heat > grass_heat_max) return;
        if (light_at(cell) < grass_light_min) return;

        // Damp air narrows the draw and so speeds up growth: at humidity 60 it runs from 1 to 50
        // and grass grows one time in 10, at humidity 0 one time in 22. The bound of 1 keeps the
        // range valid from humidity 110 up.
        const int draw = core_.random.between(
            1, std::max(1, floor_to_int(GROWTH_DRAW_RANGE - climate.humidity)));
        // The last stage has to be dealt with first, as `grass_[stage]` would lie past the end for
        // it.
        if (stage == GRASS_STAGES) {
            const std::optional<std::string_view> sapling = climate.sapling();
            if (draw == 1 && sapling) change(cell, plant, id_of(*sapling));
        } else if (plant.id() == dry_shrub_ || draw <= GROWING_DRAW_MAX) {
            // Stages count from 1 and the array from 0, so this is the next stage: a shrub at 0
            // becomes grass_1, and grass_2 becomes grass_3. A shrub needs no lucky draw.
            change(cell, plant, grass_[stage]);
        }
    }

    void wet(Cell cell, NodeRecord ground) const {
        const Climate climate = climate_at(cell);
        if (climate.heat > grass_heat_max || climate.humidity < grass_humidity_min) return;
        // Everything but dry turf becomes dirt, sand included.
        change(cell, ground, ground.id() == dry_turf_ ? turf_ : dirt_);
    }

private:
    void weather_open_soil(Cell cell, NodeRecord soil) const {
        const Climate climate = climate_at(cell);
        const int light = light_at(cell.above());
        // At light 2 the soil can be both dark and green. Green is tested first below, so it wins.
        const bool is_dark = light <= grass_light_min;
        const bool is_green = climate.greens_soil() && light >= grass_light_min;

        if (climate.frosts_soil()) {
            change(cell, soil, snowy_dirt_);
        } else if (is_green && soil.id() != turf_) {
            change(cell, soil, turf_);
        } else if (is_green) {
            // Turf that is already green stays, and on one visit in 50 grass sprouts above it.
            if (!core_.random.one_in(SPROUT_ONE_IN)) return;
            core_.world.set_node(cell.above(), "default:grass_1", 0, Speed::fastest);
        } else if (soil.id() == turf_ && (is_dark || climate.dries_soil(TURF_HUMIDITY_MIN))) {
            change(cell, soil, dry_turf_);
        } else if (soil.id() == dirt_ && (is_dark || climate.dries_soil(grass_humidity_min))) {
            change(cell, soil, dry_dirt_);
        }
    }

    // From 1; a dry shrub is at 0.
    int stage_of(NodeRecord plant) const {
        const auto found = std::ranges::find(grass_, plant.id());
        return found == grass_.end() ? 0 : int(found - grass_.begin()) + 1;
    }

    Climate climate_at(Cell cell) const {
        return {core_.world.get_heat(cell), core_.world.get_humidity(cell)};
    }
    // Where the light is not known it counts as dark, so grass does not grow there.
    int light_at(Cell cell) const { return core_.world.get_node_light(cell).value_or(0); }
    ContentId id_of(std::string_view name) const { return core_.items.content_id(name); }

    // Keeps the node's two parameters.
    void change(Cell cell, NodeRecord node, ContentId into) const {
        // `node` is a copy, so the caller's record keeps its old content.
        node.content = &core_.items.content(into);
        core_.world.set_node(cell, node, Speed::fastest);
    }

    // Must stay the first member: the ids below are initialised in order of declaration, through
    // `id_of`, which reads it.
    Core& core_;
    const ContentId dirt_ = id_of("default:dirt");
    const ContentId dry_dirt_ = id_of("default:dirt_dry");
    const ContentId turf_ = id_of("default:dirt_with_grass");
    const ContentId dry_turf_ = id_of("default:dirt_with_dry_grass");
    const ContentId snowy_dirt_ = id_of("default:dirt_with_snow");
    const ContentId dry_shrub_ = id_of("default:dry_shrub");
    // In order of growth, which both `stage_of` and `grow_grass` rely on.
    const std::array<ContentId, GRASS_STAGES> grass_ = {
        id_of("default:grass_1"), id_of("default:grass_2"), id_of("default:grass_3"),
        id_of("default:grass_4"), id_of("default:grass_5")};
    const NodeSet snow_cover_ =
        core_.items.node_set({"default:snow", "default:snowblock", "default:ice"});
};

}  // namespace

void load_climate(Core& core) {
    // Each rule captures its own copy, so this local may go out of scope. The copies refer to the
    // same `Core`, which has to outlive the rules.
    const Surface surface(core);
    // With one chance in 30 every 10 seconds, a cell is visited about every 300 seconds. The other
    // rules come to about 600 for grass and 200 for wetting.
    core.rules.register_abm({
        .nodenames = {"default:dirt", "default:dirt_with_grass", "default:dirt_dry",
                      "default:dirt_with_dry_grass"},
        .interval = 10,
        .chance = 30,
        .action = [=](Cell cell, NodeRecord node, ObjectCounts) { surface.cover_soil(cell, node); },
    });
    core.rules.register_abm({
        .nodenames = {"default:grass_1", "default:grass_2", "default:grass_3", "default:grass_4",
                      "default:grass_5", "default:dry_shrub"},
        .neighbors = {"default:dirt_with_grass", "default:dirt"},
        .interval = 20,
        .chance = 30,
        .action = [=](Cell cell, NodeRecord node, ObjectCounts) { surface.grow_grass(cell, node); },
    });
    // Flowing water up to three nodes away is enough, so the banks of a stream turn to soil as
    // well as its bed.
    core.rules.register_abm({
        .nodenames = {"default:sand", "default:desert_sand", "default:dirt_dry",
                      "default:dirt_with_dry_grass"},
        .neighbors = {"default:water_flowing"},
        .neighbors_range = 3,
        .interval = 20,
        .chance = 10,
        .action = [=](Cell cell, NodeRecord node, ObjectCounts) { surface.wet(cell, node); },
    });
}

}  // namespace tesselund::weather
