/*
 * Builds the stair and slab nodes of a material. Both start from the same definition, then gain
 * their own shape and placement handler, and are registered together with their legacy node and,
 * if there is a recipe item, their recipes. `load_legacy` must have run before, because
 * registering the legacy node reads its state.
 */
#include "tesselund/games5/default/mods/stairs/legacy.h"
#include "tesselund/games5/default/mods/stairs/placement.h"
#include "tesselund/games5/default/mods/stairs/stairs.h"

namespace tesselund::stairs {
namespace {

// A box gives its lowest corner and then its highest, measured from the middle of the node. The
// two together make a stair whose step fills the half with positive z.
constexpr Box LOWER_HALF = {-0.5, -0.5, -0.5, 0.5, 0, 0.5};
constexpr Box UPPER_STEP = {-0.5, 0, 0, 0.5, 0.5, 0.5};

NodeDefinition cut_from_material(Groups groups, const std::vector<Tile>& images,
                                 std::string_view description,
                                 const std::optional<NodeSounds>& sounds, std::string_view melt) {
    return {
        .description = std::string(description),
        .tiles = images,
        .paramtype = ParamType::light,
        .paramtype2 = ParamType2::facedir,
        .is_ground_content = false,
        .melt = std::string(melt),
        .groups = std::move(groups),
        .sounds = sounds,
    };
}

}  // namespace

void register_stair(Core& core, std::string_view subname, std::string_view recipeitem,
                    const Groups& groups, const std::vector<Tile>& images,
                    std::string_view description, const std::optional<NodeSounds>& sounds,
                    std::string_view melt) {
    const std::string name = concat("stairs:stair_", subname);
    NodeDefinition stair =
        cut_from_material(groups.with({{"stair", 1}}), images, description, sounds, melt);
    stair.drawtype = DrawType::mesh;
    stair.mesh = "stairs_stair.obj";
    // The mesh is only drawn, so pointing and colliding need the shape as boxes.
    stair.selection_box = NodeBox::of({LOWER_HALF, UPPER_STEP});
    stair.collision_box = stair.selection_box;
    // `bind_front` copies its arguments, so `std::ref` is needed to hand on the one `core`.
    stair.on_place = std::bind_front(place_stair, std::ref(core));
    // The leading colon lets any module register a name that begins with "stairs:".
    core.items.register_node(":" + name, std::move(stair));
    register_legacy_node(core, name);

    if (recipeitem.empty()) return;
    const std::string item(recipeitem);
    // Six items make eight stairs. The second recipe is the mirror image of the first, so that
    // either slope can be laid out.
    core.crafts.register_shaped(name + " 8",
                                {{item, "", ""}, {item, item, ""}, {item, item, item}});
    core.crafts.register_shaped(name + " 8",
                                {{"", "", item}, {"", item, item}, {item, item, item}});
}

void register_slab(Core& core, std::string_view subname, std::string_view recipeitem,
                   const Groups& groups, const std::vector<Tile>& images,
                   std::string_view description, const std::optional<NodeSounds>& sounds,
                   std::string_view melt) {
    const std::string name = concat("stairs:slab_", subname);
    // An owned string, because the placement handler keeps it long after the caller's view may
    // have ended.
    const std::string item(recipeitem);
    NodeDefinition slab =
        cut_from_material(groups.with({{"slab", 1}}), images, description, sounds, melt);
    slab.drawtype = DrawType::nodebox;
    slab.node_box = NodeBox::of(LOWER_HALF);
    slab.on_place = std::bind_front(place_slab, std::ref(core), item);
    core.items.register_node(":" + name, std::move(slab));
    register_legacy_node(core, name);

    // Three items make six slabs, in keeping with two slabs joining into one full block.
    if (!item.empty()) core.crafts.register_shaped(name + " 6", {{item, item, item}});
}

void register_stair_and_slab(Core& core, std::string_view subname, std::string_view recipeitem,
                             const Groups& groups, const std::vector<Tile>& images,
                             std::string_view desc_stair, std::string_view desc_slab,
                             const std::optional<NodeSounds>& sounds, std::string_view melt) {
    register_stair(core, subname, recipeitem, groups, images, desc_stair, sounds, melt);
    register_slab(core, subname, recipeitem, groups, images, desc_slab, sounds, melt);
}

}  // namespace tesselund::stairs
