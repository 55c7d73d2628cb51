// Mushrooms, which spread in the dark and die in the sun.
#include "tesselund/builtin/game/eating.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/flowers/internal.h"

namespace tesselund::flowers {
namespace {

struct Mushroom {
    const char *colour, *description;
    // Negative values hurt: the red mushroom takes 5 and the brown one gives 1.
    int hp_change;
};

constexpr Mushroom mushrooms[] = {{"red", "Red Mushroom", -5}, {"brown", "Brown Mushroom", 1}};

// Brightest noon light in which a mushroom may spread or be sown by spreading.
constexpr int NOON_LIGHT_MAX = 3;
constexpr double SPREAD_HEAT_MIN = 3;

void register_mushroom(Core& core, const Mushroom& mushroom) {
    NodeDefinition node =
        small_plant(mushroom.description, concat("flowers_mushroom_", mushroom.colour, ".png"),
                    {-0.3, -0.5, -0.3, 0.3, 0, 0.3});
    node.buildable_to = true;
    node.groups.set("attached_node", 1);
    node.on_use = builtin::item_eat(core, mushroom.hp_change);

    // For "red" the node is flowers:mushroom_red, and the aliases flowers:mushroom_spores_red,
    // flowers:mushroom_fertile_red and mushroom:red_natural lead to it.
    const std::string name = concat("flowers:mushroom_", mushroom.colour);
    core.items.register_node(name, std::move(node));
    core.items.register_alias(concat("flowers:mushroom_spores_", mushroom.colour), name);
    core.items.register_alias(concat("flowers:mushroom_fertile_", mushroom.colour), name);
    core.items.register_alias(concat("mushroom:", mushroom.colour, "_natural"), name);
}

// The action of the spreading rule. It is copied into the rule, and its references to the core and
// to default's table must stay valid as long as the rule does.
class MushroomSpread {
public:
    explicit MushroomSpread(Core& core)
        : core_(core),
          base_(core.modules.get<default_::Default>()),
          soil_(core.items.group("soil")),
          tree_(core.items.group("tree")) {}

    void operator()(Cell cell, NodeRecord mushroom, ObjectCounts) const {
        World& world = core_.world;
        // This is the light at the present moment, unlike in is_dark, so a mushroom in the open
        // dies when full sunlight reaches it and not during the night.
        if (world.get_node_light(cell) == default_::LIGHT_SUN) {
            world.remove_node(cell);
            return;
        }
        Random& random = core_.random;
        // One of 75 cells, 5 by 3 by 5, around the mushroom. Its own cell is among them, but is
        // not air and so ends the run.
        const Cell target =
            cell + Cell{random.between(-2, 2), random.between(-1, 1), random.between(-2, 2)};
        if (!world.get_node(target).is_air()) return;
        if (base_.weather && world.get_heat(cell) < SPREAD_HEAT_MIN) return;

        const NodeRecord ground = world.get_node(target.below());
        // Either group will do, so mushrooms grow on trunks as well as on soil.
        if (ground.group(soil_) == 0 && ground.group(tree_) == 0) return;
        // Both ends must be dark, so a mushroom in brighter light lives on without spreading. The
        // offspring does not inherit the parent's param2.
        if (is_dark(cell) && is_dark(target)) world.set_node(target, mushroom.with_param2(0));
    }

private:
    bool is_dark(Cell cell) const {
        // Judged at noon, so that nightfall does not make an open place count as dark. A cell
        // whose light is unknown is not dark.
        const std::optional<int> light = core_.world.get_node_light(cell, NOON);
        return light && *light <= NOON_LIGHT_MAX;
    }

    Core& core_;
    const default_::Default& base_;
    GroupId soil_, tree_;
};

}  // namespace

void load_mushrooms(Core& core) {
    for (const Mushroom& mushroom : mushrooms) register_mushroom(core, mushroom);
    core.rules.register_abm({
        .label = "Mushroom spread",
        .nodenames = {"flowers:mushroom_brown", "flowers:mushroom_red"},
        .interval = 11,
        .chance = 50,
        .action = MushroomSpread(core),
    });
}

}  // namespace tesselund::flowers
