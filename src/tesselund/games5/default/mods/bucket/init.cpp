/*
 * Registers the empty bucket, the filled ones for water, river water and lava, and their short
 * aliases. `register_liquid` serves this module and others alike: it creates the filled bucket if
 * one is named and enters the liquid in the `Bucket` table. A filled bucket pours from its own
 * copy of that entry, while an empty one looks up the node in the table at the moment of use.
 */
#include "tesselund/games5/default/mods/bucket/bucket.h"
#include "tesselund/games5/default/mods/bucket/carrying.h"

namespace tesselund::bucket {
namespace {

void load_empty_bucket(Core& core) {
    // Without `liquids_pointable` the pointer would pass through a liquid to the node behind it,
    // and `take` would not see it.
    core.items.register_craftitem(EMPTY_BUCKET, {.description = "Empty Bucket",
                                                 .inventory_image = "bucket.png",
                                                 .stack_max = 99,
                                                 .liquids_pointable = true,
                                                 .on_use = std::bind_front(take, std::ref(core))});
    const std::string steel = "default:steel_ingot";
    // Three ingots in a V: two above at the sides and one below in the middle.
    core.crafts.register_shaped(EMPTY_BUCKET, {{steel, "", steel}, {"", steel, ""}});
}

void load_liquids(Core& core) {
    register_liquid(core, "default:water_source", "default:water_flowing", "bucket:bucket_water",
                    "bucket_water.png", "Water Bucket", {{"water_bucket", 1}});
    register_liquid(core, "default:river_water_source", "default:river_water_flowing",
                    "bucket:bucket_river_water", "bucket_river_water.png", "River Water Bucket",
                    {{"water_bucket", 1}});
    register_liquid(core, "default:lava_source", "default:lava_flowing", "bucket:bucket_lava",
                    "bucket_lava.png", "Lava Bucket");
    // The replacement gives the empty bucket back, so burning lava uses up the liquid but not the
    // steel.
    core.crafts.register_craft({
        .type = CraftType::fuel,
        .recipe = {{"bucket:bucket_lava"}},
        .burntime = 60,
        .replacements = {{"bucket:bucket_lava", std::string(EMPTY_BUCKET)}},
    });
}

void load_aliases(Core& core) {
    core.items.register_alias("bucket", EMPTY_BUCKET);
    core.items.register_alias("bucket_water", "bucket:bucket_water");
    core.items.register_alias("bucket_lava", "bucket:bucket_lava");
}

void load(Core& core) {
    // The table has to exist before `load_liquids`, since `register_liquid` writes into it.
    core.modules.emplace<Bucket>();
    load_empty_bucket(core);
    load_liquids(core);
    load_aliases(core);
}

}  // namespace

// Can be called once this module has created its table, which a module ensures by depending on
// "bucket".
void register_liquid(Core& core, std::string_view source, std::string_view flowing,
                     std::string_view itemname, std::string_view inventory_image,
                     std::string_view name, Groups groups) {
    // `itemname` stays empty unless a filled bucket is asked for, and `takeable_liquid` then
    // refuses to take the liquid up.
    BucketLiquid liquid = {std::string(source), std::string(flowing)};
    if (!itemname.empty()) {
        // The table keeps the checked name, because `take` creates the filled bucket from it.
        liquid.itemname = core.modules.checked_name(itemname);
        core.items.register_craftitem(itemname,
                                      {.description = std::string(name),
                                       .inventory_image = std::string(inventory_image),
                                       .stack_max = 1,
                                       .liquids_pointable = true,
                                       .groups = std::move(groups),
                                       .on_place = std::bind_front(pour, std::ref(core), liquid)});
    }
    auto& liquids = core.modules.get<Bucket>().liquids;
    // Both names lead to equal entries, so a node is found whether it is a source or flowing.
    // Registering a node name again replaces its earlier entry.
    liquids[liquid.source] = liquids[liquid.flowing] = liquid;
}

Module module() {
    return {.name = "bucket", .depends = {"default"}, .load = load};
}

}  // namespace tesselund::bucket
