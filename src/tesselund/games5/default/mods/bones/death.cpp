// What becomes of a dead player's items.
#include "tesselund/builtin/game/dropping.h"
#include "tesselund/builtin/game/facing.h"
#include "tesselund/games5/default/mods/bones/internal.h"
#include "tesselund/games5/default/mods/default/default.h"

namespace tesselund::bones {
namespace {

// As many slots as the 8 by 4 list that `bones_form` shows.
constexpr int BONES_SLOTS = 8 * 4;
constexpr double SHARING_CHECK_SECONDS = 10;

enum class Mode { bones, drop, keep };

// Creative mode outranks `bones_mode`: even with "drop" the items are kept. An unset or unknown
// mode means bones.
Mode read_mode(const Settings& settings) {
    const std::optional<std::string> mode = settings.get("bones_mode");
    if (mode == "keep" || settings.is_on("creative_mode")) return Mode::keep;
    return mode == "drop" ? Mode::drop : Mode::bones;
}

// The two listring entries join the bones and the player's own list, so that a shift-click moves a
// stack between them.
std::string bones_form() {
    return default_::themed_form({8, 9})
        .list("current_name", "main", {0, 0.3}, {8, 4})
        .add(default_::player_main_list(4.85))
        .listring("current_name", "main")
        .listring("current_player", "main")
        .add(default_::get_hotbar_bg(0, 4.85))
        .text();
}

// Tries the cell of the death, then one air cell directly around it. If that air cell is protected
// against the player, the search ends with nothing and the items are thrown instead.
std::optional<Cell> find_place(Core& core, Cell died_at, ObjectRef player) {
    if (may_replace(core, died_at, player)) return died_at;
    const auto air = core.world.find_node_near(died_at, 1, core.items.node_set({"air"}));
    if (air && !core.is_protected(*air, player.get_player_name())) return air;
    return std::nullopt;
}

void throw_everything(Core& core, Cell place, const InventoryRef& carried) {
    for (const char* list : {"main", "craft"}) {
        for (const ItemStack& stack : carried.take_all(list)) drop(core, place, stack);
    }
    // The bones themselves are thrown as an item, since no node was placed.
    drop(core, place, core.items.stack(BONES));
}

void fill_bones(Core& core, Cell place, const InventoryRef& carried) {
    const InventoryRef bones = core.world.get_inventory(place);
    bones.set_size("main", BONES_SLOTS);
    // Copying slot by slot keeps the player's arrangement. Each slot is emptied behind the copy,
    // or the second pass below would find the same stacks again and double them.
    for (int slot = 0; slot < BONES_SLOTS; ++slot) {
        bones.set_stack("main", slot, carried.get_stack("main", slot));
        carried.set_stack("main", slot, {});
    }
    // "main" again, for the slots that another module may have added to it.
    for (const char* list : {"main", "craft"}) {
        for (const ItemStack& stack : carried.take_all(list)) {
            // A stack goes in only if there is room for all of it; otherwise the whole stack is
            // thrown rather than split.
            const bool fits = bones.room_for_item("main", stack);
            drop(core, place, fits ? bones.add_item("main", stack) : stack);
        }
    }
}

// Needs the bones node in place, because the metadata belongs to the cell.
void mark_bones(Core& core, Cell place, std::string_view name, Sharing sharing) {
    const MetadataRef meta = core.world.get_meta(place);
    meta.set_string("formspec", bones_form());
    meta.set_string("owner", name);
    // Without a sharing delay there is no timer and no "time", so the owner stays set.
    if (sharing.share_bones_time == 0) {
        meta.set_string("infotext", concat(name, "'s bones"));
        return;
    }
    meta.set_string("infotext", concat(name, "'s fresh bones"));
    const double early = sharing.share_bones_time_early;
    const bool shared_early = early != 0 && core.is_protected(place, name);
    // Sharing early is done by moving the start back. With a delay of 1200 and 300 for early,
    // bones made at 5000 in protected land get 4700 and are free from 5900 instead of 6200.
    meta.set_int("time", floor_to_int(core.time.get_gametime() - (shared_early ? early : 0)));
    // The timer only checks whether the delay is over, so bones may become free up to about ten
    // seconds late.
    core.world.start_timer(place, SHARING_CHECK_SECONDS);
}

void leave_bones(Core& core, ObjectRef player, Sharing sharing) {
    const Mode mode = read_mode(core.settings);
    const InventoryRef carried = player.get_inventory();
    // Just these two lists are looked at and emptied; whatever a player has in other lists is
    // untouched.
    if (mode == Mode::keep || (carried.is_empty("main") && carried.is_empty("craft"))) return;

    const Cell died_at = nearest_cell(player.get_pos());
    // Where the map is not loaded, neither a node nor a dropped item could hold the items.
    if (core.world.get_node(died_at).is_ignore()) return;

    // Empty in drop mode as well as when no place was found; both end in throwing the items where
    // the player died.
    const auto place = mode == Mode::bones ? find_place(core, died_at, player) : std::nullopt;
    if (!place) {
        throw_everything(core, died_at, carried);
        return;
    }
    // Comes before the two calls below, which write into the inventory and metadata of this node.
    core.world.set_node(*place, BONES, builtin::dir_to_facedir(player.get_look_dir()));
    fill_bones(core, *place, carried);
    mark_bones(core, *place, player.get_player_name(), sharing);
}

}  // namespace

// The order of the tests decides. Air and liquids are accepted before protection is asked about,
// so bones can replace them even on protected land. Other nodes must let the player dig them, be
// `buildable_to` and lie outside protection.
bool may_replace(Core& core, Cell cell, ObjectRef player) {
    const NodeRecord node = core.world.get_node(cell);
    if (!node.is_registered()) return false;
    const NodeDefinition& definition = node.definition();
    if (node.is_air() || definition.liquidtype != LiquidType::none) return true;
    if (definition.can_dig && !definition.can_dig(cell, player)) return false;

    const std::string& name = player.get_player_name();
    if (!core.auth.has_privilege(name, "interact") && !core.server.is_singleplayer()) return false;
    return definition.buildable_to && !core.is_protected(cell, name);
}

void drop(Core& core, Position pos, const ItemStack& stack) {
    // Gives -10/9 to 10/9, about 1.11 to either side. It is passed as a function, so `toss_item`
    // can draw a number whenever it needs one.
    const auto sideways = [&core] { return core.random.between(-10, 10) / 9.0; };
    builtin::toss_item(core, pos, stack, 5, sideways);
}

void load_death(Core& core, Sharing sharing) {
    core.hooks.on_dieplayer.add(
        [&core, sharing](ObjectRef player) { leave_bones(core, player, sharing); });
}

}  // namespace tesselund::bones
