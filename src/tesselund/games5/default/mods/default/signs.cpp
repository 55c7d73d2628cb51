/*
 * Registers the wall signs and stores what players write on them. A new sign gets its form in its
 * metadata; submitting that form leads to write_on_sign, which checks protection, logs the text
 * and saves it. The wooden and steel signs share all of this and differ in name, images, groups
 * and sounds.
 */
#include "tesselund/builtin/game/protection.h"
#include "tesselund/games5/default/mods/default/assets.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/default/internal.h"

namespace tesselund::default_ {
namespace {

// Measured in sixteenths of a node: the board is 14 by 10 and 1 thick, lying flush against the
// face it hangs on. The top box, for instance, runs from 7/16 to 8/16 in height.
NodeBox board() {
    return {
        .type = NodeBox::Type::wallmounted,
        .wall_top = Box{-7, 7, -5, 7, 8, 5}.scaled(1 / 16.0),
        .wall_bottom = Box{-7, -8, -5, 7, -7, 5}.scaled(1 / 16.0),
        .wall_side = Box{-8, -5, -7, -7, 5, 7}.scaled(1 / 16.0),
    };
}

void write_on_sign(Core& core, Cell cell, const Fields& fields, ObjectRef writer) {
    const std::string name = writer.get_player_name();
    // Protection is checked on each submission, since having the form open gives no right to
    // write.
    if (builtin::refuse_if_protected(core, cell, name)) return;
    const std::optional<std::string> text = field_of(fields, "text");
    // A submission that carries no text field leaves the sign as it was.
    if (!text) return;

    const std::string quoted = concat('"', *text, '"');
    core.log.action(name, " wrote ", quoted, " to sign at ", cell);
    const MetadataRef meta = core.world.get_meta(cell);
    // The plain text is kept apart from the quoted one because the form shows it again for
    // editing. Storing the quotes here would add another pair with every edit.
    meta.set_string("text", *text);
    meta.set_string("infotext", quoted);
}

void register_sign(Core& core, std::string_view material, std::string_view adjective, Groups groups,
                   NodeSounds sounds) {
    const std::string name = concat("default:sign_wall_", material);
    const std::string image = concat("default_sign_", material, ".png");
    NodeDefinition sign = {
        .description = concat(adjective, " Sign"),
        .drawtype = DrawType::nodebox,
        .tiles = {image_of(name)},
        .inventory_image = image,
        .wield_image = image,
        .paramtype = ParamType::light,
        .paramtype2 = ParamType2::wallmounted,
        .sunlight_propagates = true,
        .is_ground_content = false,
        .walkable = false,
        .node_box = board(),
        .legacy_wallmounted = true,
        .groups = std::move(groups),
        .sounds = std::move(sounds),
    };
    sign.on_construct = [&core](Cell cell) {
        // The form names the text field of the metadata instead of holding its value, so it is
        // written once and write_on_sign never has to rebuild it.
        core.world.get_meta(cell).set_string("formspec",
                                             Form().field("text", "", "${text}").text());
    };
    sign.on_receive_fields = [&core](Cell cell, std::string_view, const Fields& fields,
                                     ObjectRef sender) {
        write_on_sign(core, cell, fields, sender);
    };
    core.items.register_node(name, std::move(sign));
}

}  // namespace

void load_signs(Core& core) {
    register_sign(
        core, "wood", "Wooden",
        {{"choppy", 2}, {"attached_node", 1}, {"flammable", 2}, {"oddly_breakable_by_hand", 3}},
        node_sound_wood_defaults());
    register_sign(core, "steel", "Steel", {{"cracky", 2}, {"attached_node", 1}},
                  node_sound_defaults());
}

}  // namespace tesselund::default_
