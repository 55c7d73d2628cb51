/*
 * Drives one named player in a running game, for tests to act through and to query. Actions go to
 * the engine's input for that player, while questions are answered from the core's player object,
 * the inventory or the game's recorded events. The name is the link between them: engine, core and
 * inventory are each looked up by it, and events are filtered by it.
 */
#include "tesselund/host/engine.h"
#include "tests/support/game.h"

namespace tesselund::testing {
namespace {

// The face is an offset from the node, not a cell of its own: under (0, 5, 0) with face (0, 1, 0)
// points at (0, 6, 0) above it.
PointedThing at_face(Cell under, Cell face) {
    return PointedThing::node(under, under + face);
}

}  // namespace

host::PlayerInput Player::input() const {
    return game_->engine().player(name_);
}

ObjectRef Player::object() const {
    return game_->core().players.get_player_by_name(name_);
}

Slot Player::slot(int index, std::string list) const {
    return {InventoryLocation::player(name_), std::move(list), index};
}

void Player::go(Position pos) const {
    input().go(pos);
}
void Player::look(Vector direction) const {
    input().look(direction);
}
void Player::sneak(bool on) const {
    input().sneak(on);
}
void Player::wield(int index) const {
    input().wield(index);
}

void Player::hold(std::string_view itemstring) const {
    object().set_wielded_item(game_->core().items.stack(itemstring));
}

// Whatever add_item hands back did not fit, so a non-empty remainder raises an error instead of
// letting a test go on with too few items.
void Player::give(std::string_view itemstring) const {
    if (!inventory().add_item("main", game_->core().items.stack(itemstring)).is_empty())
        throw Error(concat(name_, " has no room for ", itemstring));
}

void Player::grant(const PrivilegeSet& privileges) const {
    const Auth& auth = game_->core().auth;
    // The handler is given a whole set, so the new privileges are merged into those already held.
    PrivilegeSet all = auth.get_player_privs(name_);
    all.insert(privileges.begin(), privileges.end());
    auth.get_auth_handler().set_privileges(name_, all);
}

void Player::place(Cell under, Cell face) const {
    input().place(at_face(under, face));
}

void Player::place(std::string_view itemstring, Cell under, Cell face) const {
    // This replaces the stack in the player's hand, and must come first so that the placing uses
    // the new item.
    hold(itemstring);
    place(under, face);
}

void Player::rightclick(ObjectRef target) const {
    input().place(PointedThing::object(target));
}
void Player::dig(Cell cell) const {
    input().dig(cell);
}
void Player::punch(Cell cell, Cell face) const {
    input().punch(at_face(cell, face));
}
void Player::punch(ObjectRef target) const {
    input().punch(PointedThing::object(target));
}
void Player::use() const {
    input().use();
}
void Player::use(Cell under, Cell face) const {
    input().use(at_face(under, face));
}
void Player::use(ObjectRef target) const {
    input().use(PointedThing::object(target));
}
void Player::drop() const {
    input().drop();
}
void Player::move(const Slot& from, const Slot& to, std::optional<int> count) const {
    input().move(from, to, count);
}

std::string Player::preview_craft(const std::vector<Texts>& rows) const {
    constexpr std::size_t width = 3;
    // Cells that the rows leave out stay as empty stacks.
    ItemList grid(width * width);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column)
            grid.at(row * width + column) = game_->core().items.stack(rows[row][column]);
    }
    // The grid must be set before the result slot is read.
    game_->engine().operate([&] { inventory().set_list("craft", grid); });
    return inventory().get_stack("craft_result", 0).to_string();
}

Texts Player::say(std::string_view line) const {
    // Counted before speaking, so that only lines added by this call are returned: with 4 lines
    // before and 6 after, the last 2.
    const std::ptrdiff_t earlier = std::ssize(chat());
    input().say(line);
    const Texts all = chat();
    return {all.begin() + earlier, all.end()};
}

void Player::open_inventory() const {
    input().open_inventory();
}
void Player::submit(const Fields& fields) const {
    input().submit(fields);
}
void Player::respawn() const {
    input().respawn();
}
void Player::leave() const {
    input().leave();
}

std::string Player::wielded() const {
    return object().get_wielded_item().to_string();
}

// Sums stack sizes in the main list, not slots: stacks of 99 and 5 give 104. Names must match
// exactly.
int Player::count(std::string_view item) const {
    int count = 0;
    for (const ItemStack& stack : inventory().get_list("main"))
        count += stack.name() == item ? stack.count() : 0;
    return count;
}

Texts Player::chat() const {
    Texts lines;
    for (const host::ChatEvent& event : game_->events_of<host::ChatEvent>()) {
        if (event.to == name_) lines.push_back(event.text);
    }
    return lines;
}

std::optional<host::FormEvent> Player::form() const {
    std::optional<host::FormEvent> last;
    for (const host::FormEvent& event : game_->events_of<host::FormEvent>()) {
        // Later events overwrite earlier ones, so the newest form wins; with none for this player
        // the result stays empty.
        if (event.to == name_) last = event;
    }
    return last;
}

}  // namespace tesselund::testing
