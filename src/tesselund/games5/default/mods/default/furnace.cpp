/*
 * Cooks items in a node that switches between a cold and a burning form. A change to its inventory
 * starts a timer; each tick builds a short-lived Furnace, which loads its state from the metadata,
 * advances it by the elapsed time, and writes back the state, the form and the node's name. The
 * answer of run goes back to the timer. The callbacks in guard_lists decide who may move items and
 * which slots take them.
 */
#include <algorithm>

#include "tesselund/builtin/game/protection.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/default/internal.h"

namespace tesselund::default_ {
namespace {

constexpr std::string_view COLD = "default:furnace", BURNING = "default:furnace_active";
constexpr double TICK_SECONDS = 1;
constexpr int OUTPUT_SLOTS = 4;

// Digging and blasts both go by these names, so a new list must be added here or its items would
// be overlooked.
Texts listnames() {
    return {"src", "fuel", "dst"};
}

// Nothing for an item that does not burn.
std::optional<CraftResult> as_fuel(Core& core, const ItemStack& stack) {
    std::optional<CraftResult> result = core.crafting.get_craft_result(CraftMethod::fuel, {stack});
    // Without the test for time, light_fuel would use up an item that gives no fire.
    return result && result->time > 0 ? result : std::nullopt;
}

// One furnace for the length of one tick. Its state lives in the node's metadata.
class Furnace {
public:
    Furnace(Core& core, Cell cell)
        : core_(core),
          cell_(cell),
          meta_(core.world.get_meta(cell)),
          lists_(meta_.inventory()),
          fire_left_(meta_.get_float("fire_left")),
          cooked_for_(meta_.get_float("cooked_for")),
          cooking_(meta_.get_string("cooking")) {}

    // Goes from event to event, so that hours away cost no more than the items they cook. Fuel is
    // lit only for something to cook. True while the fire burns.
    bool run(double seconds) {
        std::optional<CraftResult> dish = next_dish();
        // The time left is tested last on purpose. If the fire dies just as the tick ends and food
        // is waiting, new fuel is still lit, so run answers true and the furnace does not stop
        // halfway.
        while ((is_burning() || (dish && light_fuel())) && seconds > 0) {
            // The span ends at the nearest event: time used up, fire out or dish done. With 5
            // seconds to go, 10 of fire and a dish at 2 of 3, it shrinks to 1; the dish is served,
            // and 4 seconds and 9 of fire remain.
            double span = std::min(seconds, fire_left_);
            if (dish && dish->time - cooked_for_ <= span) {
                // A negative span would give fire and time back.
                span = std::max(dish->time - cooked_for_, 0.0);
                serve(*dish);
                // Asked again only after serving, since both the input and the room in the output
                // have changed.
                dish = next_dish();
            } else if (dish) {
                cooked_for_ += span;
            }
            fire_left_ -= span;
            seconds -= span;
        }
        store();
        // Rounded down: 2 of 3 seconds shows 66. The lower bound on the divisor avoids dividing by
        // zero for a dish that takes no time.
        show(dish ? int(100 * cooked_for_ / std::max(dish->time, TICK_SECONDS)) : 0);
        return is_burning();
    }

private:
    bool is_burning() const { return fire_left_ > 0; }

    // Nothing when the input does not cook, or what it gives would not fit.
    std::optional<CraftResult> next_dish() {
        const ItemStack input = lists_.get_stack("src", 0);
        // Progress belongs to the item's name: another item starts from 0, while more of the same
        // carries on.
        if (std::exchange(cooking_, input.name()) != input.name()) cooked_for_ = 0;
        std::optional<CraftResult> dish =
            core_.crafting.get_craft_result(CraftMethod::cooking, {input});
        // A full output counts as no dish, so no fuel is lit for it, and the progress made so far
        // waits for room.
        return dish && lists_.room_for_item("dst", dish->item) ? dish : std::nullopt;
    }

    // Call it only when the fire is out, because the new time replaces what is left instead of
    // adding to it.
    bool light_fuel() {
        const std::optional<CraftResult> fuel = as_fuel(core_, lists_.get_stack("fuel", 0));
        if (!fuel) return false;
        fire_left_ = fuel->time;
        consume("fuel", *fuel);
        return true;
    }

    void serve(const CraftResult& dish) {
        // The dish goes out before the input's replacements, as next_dish checked the room for the
        // dish alone.
        put_out(dish.item);
        consume("src", dish);
        cooked_for_ = 0;
    }

    void consume(std::string_view listname, const CraftResult& result) {
        // Replaces the whole list, which works because "src" and "fuel" have one slot each and the
        // result was worked out from that slot.
        lists_.set_list(listname, result.decremented_input);
        for (const ItemStack& replacement : result.replacements) put_out(replacement);
    }

    void put_out(const ItemStack& stack) {
        const ItemStack rest = lists_.add_item("dst", stack);
        // What does not fit is dropped above the furnace and so is not lost.
        if (!rest.is_empty()) add_item(core_, cell_.above(), rest);
    }

    void store() const {
        meta_.set_float("fire_left", fire_left_);
        meta_.set_float("cooked_for", cooked_for_);
        meta_.set_string("cooking", cooking_);
    }

    void show(int percent_cooked) const {
        const std::string status = is_burning()
                                       ? concat("Furnace (burning, ", percent_cooked, "% cooked)")
                                       : "Furnace (cold)";
        meta_.set_string("infotext", status);
        meta_.set_string("formspec", form(status).text());

        const NodeRecord node = core_.world.get_node(cell_);
        const std::string_view name = is_burning() ? BURNING : COLD;
        // Swapping keeps the metadata, and with it the items and the progress, and param2 keeps
        // the furnace facing the same way. Nothing is written while the name already fits.
        if (node.name() != name) core_.world.swap_node(cell_, core_.items.node(name, node.param2));
    }

    Form form(std::string_view status) const {
        constexpr double hotbar_y = 4.35;
        Form form = themed_form({8, 8.5});
        form.label({0, 0}, status)
            .list("current_name", "src", {2, 0.7}, {1, 1})
            .image({2, 1.7}, {1, 1}, is_burning() ? "default_flame.png" : "default_ashes.png")
            .list("current_name", "fuel", {2, 2.7}, {1, 1})
            .list("current_name", "dst", {4, 1.2}, {2, 2})
            .add(player_main_list(hotbar_y));
        // Each furnace list is paired with the player's own, so quick moves have a way back to it.
        for (const std::string_view listname : {"dst", "src", "fuel"}) {
            form.listring("current_name", listname).listring("current_player", "main");
        }
        return form.add(get_hotbar_bg(0, hotbar_y));
    }

    Core& core_;
    Cell cell_;
    // Must stay declared before the members below, which are initialised from it.
    MetadataRef meta_;
    InventoryRef lists_;
    // In seconds.
    double fire_left_, cooked_for_;
    // The item that `cooked_for_` was spent on.
    std::string cooking_;
};

void construct(Core& core, Cell cell) {
    const InventoryRef lists = core.world.get_inventory(cell);
    lists.set_size("src", 1);
    lists.set_size("fuel", 1);
    lists.set_size("dst", OUTPUT_SLOTS);
    // Needs the lists sized first. Zero seconds cook nothing, but this writes the first text and
    // form.
    Furnace(core, cell).run(0);
}

bool is_empty(const InventoryRef& lists) {
    return std::ranges::all_of(listnames(),
                               [&](const std::string& name) { return lists.is_empty(name); });
}

bool may_use(Core& core, Cell cell, ObjectRef player) {
    return !builtin::refuse_if_barred(core, cell, player.get_player_name());
}

bool belongs_in(Core& core, std::string_view listname, const ItemStack& stack) {
    // The input takes any item, even one that does not cook; the output takes nothing by hand.
    return listname == "src" || (listname == "fuel" && as_fuel(core, stack));
}

void guard_lists(Core& core, NodeDefinition& node) {
    node.allow_metadata_inventory_put = [&core](Cell cell, const InventoryTransfer& put) {
        const bool allowed =
            may_use(core, cell, put.player) && belongs_in(core, put.listname, put.stack);
        // The answer is the number of items let through, and 0 refuses them.
        return allowed ? put.stack.count() : 0;
    };
    node.allow_metadata_inventory_move = [&core](Cell cell, const InventoryMove& move) {
        // A move names only slots, so the stack is looked up where it still lies, to test it
        // against the target list.
        const ItemStack stack =
            core.world.get_inventory(cell).get_stack(move.from_list, move.from_index);
        const bool allowed =
            may_use(core, cell, move.player) && belongs_in(core, move.to_list, stack);
        return allowed ? move.count : 0;
    };
    node.allow_metadata_inventory_take = [&core](Cell cell, const InventoryTransfer& take) {
        // Taking depends on the player alone, whatever the list.
        return may_use(core, cell, take.player) ? take.stack.count() : 0;
    };
}

// Builds both forms, so they differ only in the front and in what load_furnace changes. The
// callbacks hold `core` by reference, so it must outlive the registered nodes.
NodeDefinition furnace(Core& core, Tile front) {
    const Tile top = "default_furnace_top.png", side = "default_furnace_side.png";
    // A running timer is left alone: starting it anew would lose the part of a tick gone by.
    const auto wake = [&core](Cell cell, const auto&) {
        if (!core.world.get_timer(cell)) core.world.start_timer(cell, TICK_SECONDS);
    };
    NodeDefinition node = {
        .description = "Furnace",
        .tiles = {top, top, side, side, side, std::move(front)},
        .paramtype2 = ParamType2::facedir,
        .is_ground_content = false,
        .groups = {{"cracky", 3}},
        .sounds = node_sound_stone_defaults(),
        .on_construct = [&core](Cell cell) { construct(core, cell); },
        .can_dig = [&core](Cell cell,
                           ObjectRef) { return is_empty(core.world.get_inventory(cell)); },
        .on_timer = [&core](Cell cell, double elapsed) { return Furnace(core, cell).run(elapsed); },
        .on_metadata_inventory_move = wake,
        .on_metadata_inventory_put = wake,
        .on_metadata_inventory_take = wake,
        .on_blast =
            [&core](Cell cell, std::optional<double>) {
                return burst_container(core, cell, listnames(), COLD);
            },
    };
    guard_lists(core, node);
    return node;
}

}  // namespace

void load_furnace(Core& core) {
    core.items.register_node(COLD, furnace(core, "default_furnace_front.png"));

    NodeDefinition burning = furnace(core, Tile::animated("default_furnace_front_burning.png", 2));
    burning.light_source = 9;
    burning.groups.set("not_in_creative_inventory", 1);
    // Digging a furnace that still burns gives the cold one, as a blast does.
    burning.drop = std::string(COLD);
    core.items.register_node(BURNING, std::move(burning));
}

}  // namespace tesselund::default_
