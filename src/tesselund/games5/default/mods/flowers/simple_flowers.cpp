// The six simple flowers, and how they and the grasses spread over a meadow.
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/default/plants.h"
#include "tesselund/games5/default/mods/flowers/flowers.h"
#include "tesselund/games5/default/mods/flowers/internal.h"

namespace tesselund::flowers {
namespace {

constexpr Box TALL = {-0.15, -0.5, -0.15, 0.15, 0.3, 0.15};
constexpr Box SHORT = {-0.15, -0.5, -0.15, 0.15, 0.2, 0.15};
constexpr Box FLAT = {-0.5, -0.5, -0.5, 0.5, -0.2, 0.5};

struct Flower {
    const char *name, *description;
    Box selection_box;
    const char* colour_group;
};

constexpr Flower simple_flowers[] = {
    {"rose", "Rose", TALL, "color_red"},
    {"tulip", "Orange Tulip", SHORT, "color_orange"},
    {"dandelion_yellow", "Yellow Dandelion", SHORT, "color_yellow"},
    {"geranium", "Blue Geranium", SHORT, "color_blue"},
    {"viola", "Viola", FLAT, "color_violet"},
    {"dandelion_white", "White dandelion", FLAT, "color_white"},
};

constexpr int SPREAD_REACH = 4;
// With more plants than this within reach, itself included, a plant does not spread.
constexpr std::size_t MAX_FLORA = 3;
// The new place must be one level brighter than the least that the parent needs in order to
// spread.
constexpr int PARENT_LIGHT_MIN = 12, SEEDLING_LIGHT_MIN = 13;
constexpr double SPREAD_HEAT_MIN = 5;

FlowerData register_flower(Items& items, const Flower& flower) {
    NodeDefinition node = small_plant(flower.description, concat("flowers_", flower.name, ".png"),
                                      flower.selection_box);
    node.waving = 1;
    node.buildable_to = true;
    node.groups = node.groups.with(
        {{flower.colour_group, 1}, {"flower", 1}, {"flora", 1}, {"attached_node", 1}});

    const std::string name = concat("flowers:", flower.name);
    // Passes a copy, not a move, because the groups are read again for the result.
    items.register_node(name, node);
    items.register_alias(concat("flowers:flower_", flower.name), name);
    // The returned groups are the complete ones, with those from small_plant, so the table shows
    // what was really registered.
    return {flower.name, flower.description, flower.selection_box, node.groups};
}

// The standard value of Flowers::flower_spread. It serves the whole flora group, so the plant
// handed in need not be one of the six flowers.
class FlowerSpread {
public:
    explicit FlowerSpread(Core& core)
        : core_(core),
          base_(core.modules.get<default_::Default>()),
          flora_(core.items.node_set({"group:flora"})),
          turf_(core.items.node_set({"default:dirt_with_grass", "default:dirt_with_dry_grass"})),
          desert_sand_(core.items.content_id("default:desert_sand")) {}

    void operator()(Cell cell, NodeRecord plant) const {
        World& world = core_.world;
        const NodeRecord ground = world.get_node(cell.below());
        // Comes before the tests of light, crowding and heat, so a plant on desert sand turns into
        // a shrub whatever these would say.
        if (ground.id() == desert_sand_) {
            world.set_node(cell, "default:dry_shrub");
            return;
        }
        if (!turf_.contains(ground) || !is_lit(cell, PARENT_LIGHT_MIN)) return;

        const Area around = Area::around(cell, SPREAD_REACH);
        // With two other plants in reach the count is 3 and the plant may spread; a third makes it
        // 4 and stops it. This is what keeps a meadow from filling up.
        if (world.find_nodes_in_area(around, flora_).size() > MAX_FLORA) return;
        if (base_.weather && world.get_heat(cell) < SPREAD_HEAT_MIN) return;

        std::vector<Cell> open_turf = world.find_nodes_in_area(around, turf_);
        // Keeps only turf with air above it, so the pick below is made among places that are
        // really free.
        std::erase_if(open_turf, [&](Cell turf) { return !world.get_node(turf.above()).is_air(); });
        // The pick needs at least one candidate.
        if (open_turf.empty()) return;
        const Cell target = core_.random.pick(open_turf).above();
        // Light is tested for the chosen place alone. If it is too dark the run ends without
        // trying another, so shaded turf lowers the rate of spreading. The seedling starts with
        // param2 0, whatever its parent has.
        if (is_lit(target, SEEDLING_LIGHT_MIN)) world.set_node(target, plant.with_param2(0));
    }

private:
    // An unknown light is an empty optional, which compares as less than any number, so such a
    // cell counts as unlit.
    bool is_lit(Cell cell, int least) const { return core_.world.get_node_light(cell) >= least; }

    Core& core_;
    const default_::Default& base_;
    NodeSet flora_, turf_;
    ContentId desert_sand_;
};

}  // namespace

// Also the base of the moon flower and the mushrooms, so a change to these groups reaches them
// too.
NodeDefinition small_plant(std::string description, const std::string& image,
                           const Box& selection_box) {
    return default_::plant(image, description, selection_box,
                           {{"snappy", 3}, {"dig_immediate", 3}, {"drop_by_liquid", 1}});
}

void load_simple_flowers(Core& core) {
    Flowers& flowers = core.modules.get<Flowers>();
    for (const Flower& flower : simple_flowers) {
        flowers.datas.push_back(register_flower(core.items, flower));
    }
    // Set before the rule is registered, since calling an empty std::function throws.
    flowers.flower_spread = FlowerSpread(core);
    // The action holds a reference to the table in core.modules, not to a local copy, so the table
    // must stay at its address while the rule exists.
    core.rules.register_abm({
        .label = "Flower spread",
        .nodenames = {"group:flora"},
        .neighbors = {"default:dirt_with_grass", "default:dirt_with_dry_grass",
                      "default:desert_sand"},
        .interval = 13,
        .chance = 96,
        .action = [&](Cell cell, NodeRecord node,
                      ObjectCounts) { flowers.flower_spread(cell, node); },
    });
}

}  // namespace tesselund::flowers
