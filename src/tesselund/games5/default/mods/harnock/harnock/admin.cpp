// The set that makes its wearer all but invulnerable.
#include "tesselund/games5/default/mods/harnock/harnock/internal.h"

namespace tesselund::harnock {

void load_admin(Core& core) {
    for (const BodyPart& part : BODY_PARTS) {
        // The group named after the part's element makes count_pieces accept the tool for that
        // element, with a level of 1000.
        Groups groups = {{concat("armor_", part.element), 1000},
                         {"armor_heal", 1000},
                         {"armor_use", 0},
                         {"not_in_creative_inventory", 1}};
        // Only the helmet carries it, so a full set adds 1 to the water total.
        if (part.key == HELMET.key) groups.set("armor_water", 1);

        // The ending _admin is what material_of takes for the material, so these pieces match each
        // other as a set.
        const std::string name = concat("harnock:", part.key, "_admin");
        core.items.register_tool(name,
                                 {.description = concat("Admin ", part.name),
                                  .inventory_image = concat("harnock_inv_", part.key, "_admin.png"),
                                  .groups = std::move(groups),
                                  .on_drop = [](auto&&...) { return NewStack(); }});
        core.items.register_alias(concat("admin", part.key), name);
    }
}

}  // namespace tesselund::harnock
