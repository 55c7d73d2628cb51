/*
 * Registers the dirt, sand, gravel, clay, snow and ice nodes. Plain dirt, both sands and gravel
 * pass through LooseSoil, which adds the liquid properties that let them flow; the others are
 * registered as they are built. Covered dirts come from one builder fed with a Cover. The melt and
 * freeze names tie the nodes together, so renaming one means changing the definitions that point
 * to it.
 */
#include "tesselund/games5/default/mods/default/assets.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/default/internal.h"

namespace tesselund::default_ {
namespace {

// Dirt, sand and gravel are sources to the liquid step, unless a setting forbids it.
class LooseSoil {
public:
    // A missing setting counts as 0, which lets the soil flow. The value is read once, so a later
    // change has no effect on nodes already registered.
    explicit LooseSoil(const Settings& settings)
        : disable_(settings.get_number("flowing_sand_disable").value_or(0)) {}

    void register_node(Items& items, std::string_view name, NodeDefinition node) const {
        // Unset or 0 gives a leveled source with liquid_drop 1. A value of 1 gives a plain node
        // with liquid_drop 0.
        const bool flows = disable_ != 1;
        // This replaces whatever tiles the caller set, which is why dirt(), sand() and gravel()
        // name none. Drowning is likewise filled in here.
        node.tiles = {image_of(name)};
        node.paramtype2 = flows ? ParamType2::leveled : ParamType2::none;
        node.leveled = flows ? 1 : 0;
        node.drowning = 1;
        node.liquidtype = flows ? LiquidType::source : LiquidType::none;
        // The new groups join those the node already has: dirt keeps crumbly, soil and melt beside
        // liquid_drop and weight.
        node.groups = node.groups.with({{"liquid_drop", disable_ < 1 ? 1 : 0}, {"weight", 2000}});
        items.register_node(name, std::move(node));
    }

private:
    double disable_;
};

struct Cover {
    std::string description;
    std::string top, side;
    SoundSpec footstep;
    Groups groups;
    std::string melt, freeze;
};

// The cover's side image is laid over the dirt image and not tiled vertically, so its fringe does
// not repeat down a wall. The soil group is added to every cover, which is what lets saplings grow
// on it. Digging yields plain dirt, so the cover is lost.
NodeDefinition covered_dirt(const Cover& cover) {
    return {
        .description = cover.description,
        .tiles = {cover.top, "default_dirt.png",
                  Tile("default_dirt.png^" + cover.side).with_tileable_vertical(false)},
        .drowning = 1,
        .melt = cover.melt,
        .freeze = cover.freeze,
        .groups = cover.groups.with({{"crumbly", 3}, {"soil", 1}}),
        .drop = "default:dirt",
        .sounds = node_sound_dirt_defaults({.footstep = cover.footstep}),
    };
}

void register_covered_dirt(Items& items) {
    // The melt names form chains that end in sand: grass, dry grass, dry dirt, sand; and snow
    // cover, dirt, dry dirt, sand. The melt group rises along both, 40, 50, 65 and 2, 50, 65. Both
    // grasses freeze into the snow cover.
    const Cover grass = {
        .description = "Dirt with Grass",
        .top = "default_grass.png",
        .side = "default_grass_side.png",
        .footstep = {"default_grass_footstep", 0.25},
        .groups = {{"spreading_dirt_type", 1}, {"melt", 40}, {"freeze", -5}},
        .melt = "default:dirt_with_dry_grass",
        .freeze = "default:dirt_with_snow",
    };
    // The copy keeps the side image, footstep sound and the melt and freeze targets of grass.
    Cover trodden = grass;
    trodden.description = "Dirt with Grass and Footsteps";
    trodden.top = "default_grass.png^default_footprint.png";
    // This replaces the whole group list, so melt and freeze have to be repeated. Leaving out
    // spreading_dirt_type takes the trodden node out of that group.
    trodden.groups = {{"not_in_creative_inventory", 1}, {"melt", 40}, {"freeze", -5}};
    const Cover dry_grass = {
        .description = "Dirt with Dry Grass",
        .top = "default_dry_grass.png",
        .side = "default_dry_grass_side.png",
        .footstep = {"default_grass_footstep", 0.4},
        .groups = {{"spreading_dirt_type", 1}, {"melt", 50}, {"freeze", -5}},
        .melt = "default:dirt_dry",
        .freeze = "default:dirt_with_snow",
    };
    const Cover snow = {
        .description = "Dirt with Snow",
        .top = "default_snow.png",
        .side = "default_snow_side.png",
        .footstep = {"default_snow_footstep", 0.15},
        .groups = {{"spreading_dirt_type", 1}, {"slippery", 70}, {"melt", 2}},
        .melt = "default:dirt",
    };
    items.register_node("default:dirt_with_grass", covered_dirt(grass));
    items.register_node("default:dirt_with_grass_footsteps", covered_dirt(trodden));
    items.register_node("default:dirt_with_dry_grass", covered_dirt(dry_grass));
    items.register_node("default:dirt_with_snow", covered_dirt(snow));
}

NodeDefinition dirt() {
    return {
        .description = "Dirt",
        .melt = "default:dirt_dry",
        .groups = {{"crumbly", 3}, {"soil", 1}, {"melt", 50}},
        .sounds = node_sound_dirt_defaults(),
    };
}

// Registered without LooseSoil, so unlike dirt() it must bring its own tiles and drowning value.
NodeDefinition dry_dirt() {
    return {
        .description = "Dry dirt",
        .tiles = {"default_dirt_dry.png"},
        .drowning = 1,
        .melt = "default:sand",
        .groups = {{"crumbly", 3}, {"soil", 1}, {"melt", 65}},
        .sounds = node_sound_dirt_defaults(),
    };
}

// Serves both sands. Their textures differ because LooseSoil derives the image from the registered
// name.
NodeDefinition sand(std::string description) {
    return {
        .description = std::move(description),
        .groups = {{"crumbly", 3}, {"falling_node", 1}, {"sand", 1}},
        .sounds = node_sound_sand_defaults(),
    };
}

// At most one entry drops: about one dig in sixteen gives flint, and the rest give gravel. The
// gravel entry has no rarity, so it must stay last; placed first, it would take the only slot each
// time.
NodeDefinition gravel() {
    return {
        .description = "Gravel",
        .groups = {{"crumbly", 2}, {"falling_node", 1}},
        .drop = DropTable{.max_items = 1,
                          .items = {{.items = {"default:flint"}, .rarity = 16},
                                    {.items = {"default:gravel"}}}},
        .sounds = node_sound_gravel_defaults(),
    };
}

NodeDefinition clay() {
    return {
        .description = "Clay",
        .tiles = {"default_clay.png"},
        .melt = "default:stone",
        .groups = {{"crumbly", 3}, {"melt", 1500}},
        .sounds = node_sound_dirt_defaults(),
    };
}

// No placing sound is given, so the soft one of the dirt defaults fills the gap.
NodeSounds snow_sounds() {
    return node_sound_dirt_defaults({.footstep = SoundSpec{"default_snow_footstep", 0.15},
                                     .dig = SoundSpec{"default_snow_footstep", 0.2},
                                     .dug = SoundSpec{"default_snow_footstep", 0.2}});
}

void whiten_grass(World& world, Cell ground) {
    // Only untrodden green grass turns white. Dry grass and grass with footsteps keep their cover
    // under the snow.
    if (world.get_node(ground).name() != "default:dirt_with_grass") return;
    world.set_node(ground, "default:dirt_with_snow", 0, Speed::fastest);
}

// The construct callback keeps a reference to the world, which must therefore outlive the
// registered node. It whitens the grass below as soon as a snow layer appears.
NodeDefinition snow(World& world) {
    return {
        .description = "Snow",
        .drawtype = DrawType::nodebox,
        .tiles = {"default_snow.png"},
        .inventory_image = "default_snowball.png",
        .wield_image = "default_snowball.png",
        .paramtype = ParamType::light,
        .paramtype2 = ParamType2::leveled,
        .leveled = 7,
        .walkable = false,
        .buildable_to = true,
        .floodable = true,
        .melt = "default:water_flowing",
        .node_box =
            NodeBox{.type = NodeBox::Type::leveled, .fixed = {{-0.5, -0.5, -0.5, 0.5, -0.25, 0.5}}},
        .groups = {{"crumbly", 3},
                   {"falling_node", 1},
                   {"puts_out_fire", 1},
                   {"melt", 1},
                   {"float", 1},
                   {"slippery", 75}},
        .sounds = snow_sounds(),
        .on_construct = [&world](Cell cell) { whiten_grass(world, cell.below()); },
    };
}

// A full block melts into a water source, whereas the thin layer in snow() leaves only flowing
// water.
NodeDefinition snow_block() {
    return {
        .description = "Snow Block",
        .tiles = {"default_snow.png"},
        .melt = "default:water_source",
        .groups = {{"crumbly", 3}, {"puts_out_fire", 1}, {"melt", 2}, {"slippery", 80}},
        .sounds = snow_sounds(),
    };
}

NodeDefinition ice() {
    return {
        .description = "Ice",
        .drawtype = DrawType::glasslike,
        .tiles = {"default_ice.png"},
        .use_texture_alpha = true,
        .paramtype = ParamType::light,
        .is_ground_content = false,
        .melt = "default:water_source",
        .groups = {{"cracky", 3}, {"puts_out_fire", 1}, {"melt", 3}, {"slippery", 90}},
        .sounds = node_sound_glass_defaults(),
    };
}

}  // namespace

void load_soil(Core& core) {
    Items& items = core.items;
    // Only nodes registered through this object can flow. The covered dirts, dry dirt and clay go
    // straight to items and stay solid whatever the setting says.
    const LooseSoil loose(core.settings);
    loose.register_node(items, "default:dirt", dirt());
    register_covered_dirt(items);
    items.register_node("default:dirt_dry", dry_dirt());
    loose.register_node(items, "default:sand", sand("Sand"));
    loose.register_node(items, "default:desert_sand", sand("Desert Sand"));
    loose.register_node(items, "default:gravel", gravel());
    items.register_node("default:clay", clay());
    items.register_node("default:snow", snow(core.world));
    items.register_node("default:snowblock", snow_block());
    items.register_node("default:ice", ice());
}

}  // namespace tesselund::default_
