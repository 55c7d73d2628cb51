// What a client would send for one player. Each call is a whole action: it loads the map that it
// names, runs the game's callbacks and tidies up after them.
//
// What the host can't do (the player is gone or dead, a place is outside the map, nothing digs the
// node) raises an error and changes nothing. What the game refuses is told by its events.
#pragma once

#include <optional>
#include <string>

#include "tesselund/host/players/inventory_slot.h"
#include "tesselund/platform/item_definition.h"

namespace tesselund::host {

struct Parts;
struct Session;

class PlayerInput {
public:
    PlayerInput(Parts& parts, std::string name) : parts_(parts), name_(std::move(name)) {}

    ObjectRef object() const;

    void go(Position pos);
    void look(Vector direction);
    void sneak(bool on);
    // From 0.
    void wield(int index);
    void say(std::string_view message);
    void respawn();
    void leave();

    void dig(Cell cell);
    void punch(const PointedThing& target);
    void place(const PointedThing& target);
    void use(const PointedThing& target = {});
    void drop();

    // Of the player's own lists only "main", "craft" and "craft_result" are within reach.
    void move(const InventorySlot& from, const InventorySlot& to, std::optional<int> count = {});
    void open_inventory();
    // To the form last shown. The field "quit" closes it.
    void submit(const Fields& fields);

private:
    Session& session() const;
    Session& living_session() const;
    bool may_interact(std::string_view deed) const;
    void reach(Cell cell) const;
    void reach(const PointedThing& target) const;
    void reach(const InventorySlot& slot) const;
    void act(std::string_view counter, const std::function<void()>& action);
    void with_wielded_item(const ItemDefinition& item, std::string_view what,
                           const std::function<NewStack(ItemStack)>& callback);
    bool show_node_form(Cell cell);

    Parts& parts_;
    std::string name_;
};

}  // namespace tesselund::host
