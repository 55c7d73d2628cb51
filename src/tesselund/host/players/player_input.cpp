/*
 * Turns one player's input into game actions. Checks come first (session or living_session, the
 * reach overloads, may_interact), and one that fails stops the deed before its callbacks run. Most
 * deeds then go through act, which counts them, names the player to the rollback, runs them and
 * settles the world. The player is kept by name and looked up again through session(), so one who
 * has left gives an error instead of a stale reference.
 */
#include "tesselund/host/players/player_input.h"

#include <algorithm>

#include "tesselund/host/callback.h"
#include "tesselund/host/parts.h"

namespace tesselund::host {
namespace {

// The time since the last punch of one who has never punched.
constexpr double RESTED = 1e6;

// Each "${key}" becomes the metadata's text under that key.
std::string fill_in(std::string_view form, const MetadataRef& meta) {
    // "label[0,0;${infotext}]" with infotext "Hi" gives "label[0,0;Hi]". Filled text is never
    // searched again, so a value that itself holds "${" stays plain text.
    std::string filled;
    while (true) {
        // Without a "${", open is npos and the search for the brace fails too, so one test covers
        // both. An unclosed "${" stays in the text.
        const std::size_t open = form.find("${"), close = form.find('}', open);
        if (close == form.npos) return filled += form;
        filled += form.substr(0, open);
        filled += formspec_escape(meta.get_string(form.substr(open + 2, close - open - 2)));
        form.remove_prefix(close + 1);
    }
}

}  // namespace

Session& PlayerInput::session() const {
    Session* session = parts_.players.find(name_);
    if (!session) throw Error(concat(name_, " is not in the game"));
    return *session;
}

// A player who has left gets the error of session(), not the one about death. Chat, looking and
// leaving use session() and stay open to the dead.
Session& PlayerInput::living_session() const {
    if (object().get_hp() <= 0) throw Error(concat(name_, " is dead, and must respawn first"));
    return session();
}

ObjectRef PlayerInput::object() const {
    return session().object;
}

// Death or absence raises an error; a missing privilege is logged, told to the player and returned
// as false, on which callers return quietly before act counts anything.
bool PlayerInput::may_interact(std::string_view deed) const {
    living_session();
    if (parts_.core.auth.has_privilege(name_, "interact")) return true;
    parts_.core.log.action(name_, " tried to ", deed, " without the privilege interact");
    parts_.players.chat_send_player(name_, "You don't have permission to interact.");
    return false;
}

// With its surroundings: what happens at a cell may fall, blast or look for claims further away.
void PlayerInput::reach(Cell cell) const {
    if (!is_in_map(cell)) throw Error(concat(cell, " is outside the map"));
    parts_.load_area(Area::around(cell, 2 * BLOCK_SIZE));
}

void PlayerInput::reach(const PointedThing& target) const {
    if (target.type == PointedThing::Type::object && !target.ref)
        throw Error("There is no such object");
    if (!target.is_node()) return;
    reach(target.under);
    // The outermost blocks reach past the limit, but what was built there could never be dug.
    if (!is_in_map(target.above)) throw Error("That face is at the end of the map");
}

void PlayerInput::reach(const InventorySlot& slot) const {
    if (slot.where.type == InventoryLocation::Type::node) reach(slot.where.cell);
    // Other lists, such as the armour's, are a module's own copy of what it shows elsewhere.
    const bool is_barred =
        slot.where.type == InventoryLocation::Type::player &&
        (slot.where.name != name_ ||
         (slot.list != "main" && slot.list != "craft" && slot.list != "craft_result"));
    // The player's own "main" passes; another player's "main", or an own list called "armor",
    // throws.
    if (is_barred) throw Error(concat("The list ", quote(slot.list), " is out of reach"));
    const int size = InventoryRef(parts_.inventories, slot.where).get_size(slot.list);
    if (size == 0) throw Error(concat("There is no list ", quote(slot.list), " there"));
    // Indexes count from 0: a list of 9 slots takes 0 to 8.
    if (slot.index < 0 || slot.index >= size)
        throw Error(concat("The list ", quote(slot.list), " has ", size, " slots"));
}

// The actor is set before the action, so that the rollback ascribes its changes to the player, and
// cleared before settle, whose work is not the player's own deed. An empty counter counts nothing.
void PlayerInput::act(std::string_view counter, const std::function<void()>& action) {
    if (!counter.empty()) parts_.counters.add(counter, name_);
    parts_.rollback.set_actor("player:" + name_);
    run_callback(parts_.core, "??", "a player's action", action);
    parts_.rollback.set_actor("");
    parts_.settle();
}

// The callback gets a copy of the wielded stack. If it returns no stack, result stays empty and
// the hand is left alone. The stack is read beforehand because the callback may change the hand.
void PlayerInput::with_wielded_item(const ItemDefinition& item, std::string_view what,
                                    const std::function<NewStack(ItemStack)>& callback) {
    const ItemStack before = object().get_wielded_item();
    NewStack result;
    run_callback(parts_.core, item.mod_origin, what, [&] { result = callback(before); });
    if (result) put_in_hand(parts_.core, object(), before, *result);
}

void PlayerInput::go(Position pos) {
    if (!is_in_map(pos)) throw Error(concat(pos, " is outside the map"));
    // Measured before set_pos, while the object still stands at the old place. act gets no
    // counter, as the move is counted here by its distance.
    parts_.counters.add("move", name_, distance(object().get_pos(), pos));
    act("", [&] { object().set_pos(pos); });
}

void PlayerInput::look(Vector direction) {
    const double size = length(direction);
    if (!std::isfinite(size) || size == 0) throw Error(concat(direction, " is no direction"));
    session().state.look_dir = direction / size;
}

void PlayerInput::sneak(bool on) {
    session().state.controls.sneak = on;
}

void PlayerInput::wield(int index) {
    // The slot check also serves as the range check: an index outside "main" throws before the
    // state changes.
    reach(InventorySlot{InventoryLocation::player(session().state.name), "main", index});
    session().state.wield_index = index;
    parts_.players.lamps_may_have_changed();
}

void PlayerInput::say(std::string_view message) {
    Core& core = parts_.core;
    const std::string_view name = session().state.name;
    // Hooks may take the message first. A command is tested before the privilege shout, so a
    // player without that privilege still learns that the command is invalid.
    act("chat", [&] {
        if (run_until_handled(core, core.hooks.on_chat_message, "a chat hook", name, message))
            return;
        // A mistyped command may hold a password, so none of it but its word goes anywhere.
        if (const std::string_view typed = trim(message); typed.starts_with('/')) {
            // "/login secret" is answered with "/login" alone.
            const auto word_end = std::ranges::find_if(typed, is_space);
            return core.players.chat_send_player(
                name, concat("-!- Invalid command: ", std::string_view(typed.begin(), word_end)));
        }
        if (!core.auth.has_privilege(name, "shout"))
            return core.players.chat_send_player(name, "You don't have permission to shout.");
        const std::string line = concat("<", name, "> ", message);
        core.log.action("CHAT: ", line);
        core.players.chat_send_all(line);
    });
}

void PlayerInput::respawn() {
    if (object().get_hp() > 0) throw Error(concat(name_, " is not dead"));
    act("", [&] { parts_.health.respawn(object(), parts_.spawn_point()); });
}

void PlayerInput::leave() {
    session().is_kicked = true;
    parts_.settle();
}

void PlayerInput::dig(Cell cell) {
    reach(cell);
    if (!may_interact("dig")) return;
    Core& core = parts_.core;
    const NodeRecord node = core.world.get_node(cell);
    const NodeDefinition& definition = node.definition();
    const auto digs = [&](const ItemStack& tool) {
        return get_dig_params(definition.groups, core.items.tool_capabilities(tool)).diggable;
    };
    // An empty stack stands for the hand, so a wielded item that can't dig the node doesn't stop a
    // hand that can. The error comes before act, so a failed dig isn't counted.
    if (!definition.on_dig || (!digs(object().get_wielded_item()) && !digs(ItemStack()))) {
        throw Error(concat("Neither the wielded item nor the hand can dig ", node.name()));
    }
    act("dig", [&] {
        run_callback(core, definition.mod_origin, "on_dig",
                     [&] { definition.on_dig(cell, node, object()); });
    });
}

void PlayerInput::punch(const PointedThing& target) {
    reach(target);
    if (target.ref == object()) throw Error("Players can't punch themselves");
    if (!may_interact("punch")) return;
    Core& core = parts_.core;
    act("punch", [&] {
        if (target.is_node()) {
            const NodeRecord node = core.world.get_node(target.under);
            const NodeDefinition& definition = node.definition();
            if (!definition.on_punch) return;
            run_callback(core, definition.mod_origin, "on_punch",
                         [&] { definition.on_punch(target.under, node, object(), target); });
            return;
        }
        // The present time is stored and the previous one kept for the punch. The first punch has
        // none and passes RESTED; one 2 seconds after the last passes 2.0.
        const std::optional<Microseconds> last =
            std::exchange(session().last_punch, parts_.time.now());
        target.ref.punch(object(), last ? to_seconds(parts_.time.now() - *last) : RESTED,
                         core.items.tool_capabilities(object().get_wielded_item()),
                         normalize(target.ref.get_pos() - object().get_pos()));
    });
}

// True means that the form was shown, and place then stops. Sneaking skips the form, so that a
// player can build against such a node.
bool PlayerInput::show_node_form(Cell cell) {
    const MetadataRef meta = parts_.world.get_meta(cell);
    const std::string form = meta.get_string("formspec");
    if (form.empty() || session().state.controls.sneak) return false;
    parts_.players.show(session(), {ShownForm::Source::node, "", cell, parts_.map.id_at(cell)},
                        fill_in(form, meta));
    return true;
}

void PlayerInput::place(const PointedThing& target) {
    reach(target);
    // The order of the tests matters: no form is shown without the privilege interact, and a shown
    // form ends the call before a placement is counted.
    if (!may_interact("place") || (target.is_node() && show_node_form(target.under))) return;
    const ItemDefinition& item = parts_.core.items.definition(object().get_wielded_item());
    act("place", [&] {
        if (!target.is_node()) return parts_.objects.rightclick(target.ref, object());
        if (item.on_place)
            with_wielded_item(item, "on_place", [&](ItemStack stack) {
                return item.on_place(std::move(stack), object(), target);
            });
    });
}

void PlayerInput::use(const PointedThing& target) {
    reach(target);
    if (!may_interact("use an item")) return;
    const ItemDefinition& item = parts_.core.items.definition(object().get_wielded_item());
    act("use", [&] {
        // on_use goes first; on_secondary_use runs only for an item without it, and only when the
        // player points at nothing.
        if (item.on_use) {
            with_wielded_item(item, "on_use", [&](ItemStack stack) {
                return item.on_use(std::move(stack), object(), target);
            });
        } else if (item.on_secondary_use && target.type == PointedThing::Type::nothing) {
            with_wielded_item(item, "on_secondary_use", [&](ItemStack stack) {
                return item.on_secondary_use(std::move(stack), object());
            });
        }
    });
}

void PlayerInput::drop() {
    if (!may_interact("drop an item")) return;
    const ItemDefinition& item = parts_.core.items.definition(object().get_wielded_item());
    if (!item.on_drop) return;
    act("drop", [&] {
        with_wielded_item(item, "on_drop", [&](ItemStack stack) {
            return item.on_drop(std::move(stack), object(), object().get_pos());
        });
    });
}

void PlayerInput::move(const InventorySlot& from, const InventorySlot& to,
                       std::optional<int> count) {
    // Called for its error: moves within the player's own lists skip may_interact, which would
    // otherwise turn away the dead.
    living_session();
    if (count && *count < 1) throw Error("The count must be at least 1");
    reach(from);
    reach(to);
    // reach has already barred other players' inventories, so two equal player locations are this
    // player's own. A node's or a detached inventory on either side needs the privilege.
    const bool is_own_business =
        from.where.type == InventoryLocation::Type::player && to.where == from.where;
    if (is_own_business || may_interact("move items"))
        act("", [&] { parts_.inventories.move(object(), from, to, count); });
}

void PlayerInput::open_inventory() {
    parts_.players.show(session(), {ShownForm::Source::inventory},
                        session().state.inventory_formspec);
}

void PlayerInput::submit(const Fields& fields) {
    if (!session().form) throw Error(concat(name_, " has no form open"));
    // A copy, since "quit" resets the session's form and a callback may show another.
    const ShownForm form = *session().form;
    const bool is_of_node = form.source == ShownForm::Source::node;
    if (is_of_node) {
        reach(form.cell);
        if (!may_interact("submit a node's form")) return;
    }
    // Closed before the callbacks run, so that a form they open in answer stays open.
    if (fields.contains("quit")) session().form.reset();
    Core& core = parts_.core;
    act("", [&] {
        if (!is_of_node) {
            run_until_handled(core, core.hooks.on_player_receive_fields, "a form hook", object(),
                              form.name, fields);
            return;
        }
        const NodeRecord node = core.world.get_node(form.cell);
        const NodeDefinition& definition = node.definition();
        // If another node has taken the cell since the form was shown, the fields are dropped, as
        // they were meant for the old one.
        if (node.id() != form.node || !definition.on_receive_fields) return;
        run_callback(core, definition.mod_origin, "on_receive_fields",
                     [&] { definition.on_receive_fields(form.cell, form.name, fields, object()); });
    });
}

}  // namespace tesselund::host
