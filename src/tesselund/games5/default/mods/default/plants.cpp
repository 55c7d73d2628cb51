#include "tesselund/games5/default/mods/default/plants.h"

#include <algorithm>

#include "tesselund/builtin/game/digging.h"
#include "tesselund/builtin/game/placement.h"
#include "tesselund/games5/default/mods/default/assets.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/default/internal.h"

namespace tesselund::default_ {
namespace {

constexpr int TALLEST_GRASS = 5;

// The cell that a column dig is taking. Its own after-dig callback leaves the next one to the dig
// below, so a column of any height comes down in a loop rather than one call deep for each node.
struct ColumnDig {
    std::optional<Cell> taking;
};

// One that lies low, sways, and gives way to blocks and liquids.
NodeDefinition small_plant(std::string_view name, std::string_view description,
                           const Groups& groups) {
    NodeDefinition node = plant(
        image_of(name), description, {-0.5, -0.5, -0.5, 0.5, -5 / 16.0, 0.5},
        groups.with(
            {{"snappy", 3}, {"attached_node", 1}, {"dig_immediate", 3}, {"drop_by_liquid", 1}}));
    node.waving = 1;
    node.buildable_to = true;
    return node;
}

NodeDefinition cactus(Core& core) {
    return {
        .description = "Cactus",
        .tiles = {"default_cactus_top.png", "default_cactus_top.png", "default_cactus_side.png"},
        .paramtype2 = ParamType2::facedir,
        .groups = {{"snappy", 1}, {"choppy", 3}},
        .sounds = node_sound_wood_defaults(),
        .on_place = std::bind_front(builtin::rotate_node, std::ref(core)),
    };
}

NodeDefinition papyrus(Core& core) {
    NodeDefinition node = plant("default_papyrus.png", "Papyrus", {-0.3, -0.5, -0.3, 0.3, 0.5, 0.3},
                                {{"snappy", 3}, {"flammable", 2}, {"dig_immediate", 3}});
    node.after_dig_node = [&core](Cell cell, NodeRecord dug, const Metadata&, ObjectRef digger) {
        dig_up(core, cell, dug, digger);
    };
    return node;
}

NodeDefinition jungle_grass() {
    NodeDefinition node = small_plant("default:junglegrass", "Jungle Grass",
                                      {{"flora", 1}, {"grass", 1}, {"melt", 50}});
    node.visual_scale = 1.3;
    node.melt = "default:dry_grass_5";
    return node;
}

// Its nodes are named by a stem and a height. Only the lowest is ever held.
struct Grass {
    std::string_view stem, description;
    Groups groups;
    std::string_view withered_stem = "";
};

// The hand gets plain tufts back: what the held stack carried besides its count is not kept. A
// right-click callback that handed back more than the one tuft it was given makes no more of them.
ItemStack place_random_height(Core& core, std::string_view stem, const ItemStack& held,
                              ObjectRef placer, const PointedThing& pointed) {
    const ItemStack tuft = core.items.stack(concat(stem, core.random.between(1, TALLEST_GRASS)), 1);
    const int left = builtin::item_place(core, tuft, placer, pointed).stack.count();
    return core.items.stack(concat(stem, 1), held.count() - 1 + std::min(left, 1));
}

void register_grass(Core& core, const Grass& grass) {
    for (int height = 1; height <= TALLEST_GRASS; ++height) {
        const std::string name = concat(grass.stem, height);
        NodeDefinition node = small_plant(name, grass.description, grass.groups);
        if (!grass.withered_stem.empty()) node.melt = concat(grass.withered_stem, height);
        if (height == 1) {
            node.inventory_image = node.wield_image = image_of(concat(grass.stem, 3));
            node.on_place = std::bind_front(place_random_height, std::ref(core), grass.stem);
        } else {
            node.groups.set("not_in_creative_inventory", 1);
            node.drop = concat(grass.stem, 1);
        }
        core.items.register_node(name, std::move(node));
    }
}

}  // namespace

NodeDefinition plant(const std::string& image, std::string_view description, const Box& selection,
                     Groups groups) {
    return {
        .description = std::string(description),
        .drawtype = DrawType::plantlike,
        .tiles = {image},
        .inventory_image = image,
        .wield_image = image,
        .paramtype = ParamType::light,
        .sunlight_propagates = true,
        .walkable = false,
        .selection_box = NodeBox::of(selection),
        .groups = std::move(groups),
        .sounds = node_sound_leaves_defaults(),
    };
}

void dig_up(Core& core, Cell cell, NodeRecord node, ObjectRef digger) {
    std::optional<Cell>& taking = core.modules.get<ColumnDig>().taking;
    if (!digger || taking == cell) return;
    const struct Restore {
        std::optional<Cell>& taking;
        std::optional<Cell> outer;
        ~Restore() { taking = outer; }
    } restore{taking, taking};
    // A dig that is refused leaves the node, and ends the column there.
    for (Cell above = cell.above(); core.world.get_node(above).id() == node.id();
         above = above.above()) {
        taking = above;
        builtin::node_dig(core, above, core.world.get_node(above), digger);
        if (core.world.get_node(above).id() == node.id()) break;
    }
}

void load_plants(Core& core) {
    core.modules.emplace<ColumnDig>();
    core.items.register_node("default:cactus", cactus(core));
    core.items.register_node("default:papyrus", papyrus(core));
    core.items.register_node("default:dry_shrub",
                             small_plant("default:dry_shrub", "Dry Shrub", {{"flammable", 3}}));
    core.items.register_node("default:junglegrass", jungle_grass());
    register_grass(core, {.stem = "default:grass_",
                          .description = "Grass",
                          .groups = {{"flora", 1}, {"grass", 1}, {"melt", 40}},
                          .withered_stem = "default:dry_grass_"});
    register_grass(core, {.stem = "default:dry_grass_",
                          .description = "Dry Grass",
                          .groups = {{"flora", 1}, {"dry_grass", 1}, {"flammable", 3}}});
}

}  // namespace tesselund::default_
