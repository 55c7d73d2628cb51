// The game's environment: the host's services, the registries and the modules' tables.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tesselund/platform/auth.h"
#include "tesselund/platform/crafts.h"
#include "tesselund/platform/entity.h"
#include "tesselund/platform/environment.h"
#include "tesselund/platform/hooks.h"
#include "tesselund/platform/items.h"
#include "tesselund/platform/mapgen.h"
#include "tesselund/platform/modules.h"
#include "tesselund/platform/rules.h"
#include "tesselund/platform/server.h"
#include "tesselund/platform/worker.h"
#include "tesselund/platform/world.h"

namespace tesselund {

class Profiler;

struct GameServices {
    World& world;
    Objects& objects;
    Players& players;
    Inventories& inventories;
    Crafting& crafting;
    Effects& effects;
    GameTime& time;
    Server& server;
    Statistics& statistics;
    Rollback& rollback;
    Background& background;
    Features features;
};

struct Placement {
    ItemStack stack;
    bool placed = false;
};

// The default behaviour of items. The built-in services fill these in, a module may replace or
// wrap any of them, and every caller reads them at the moment of the call.
struct Actions {
    std::function<Placement(ItemStack, ObjectRef placer, const PointedThing&,
                            std::optional<int> param2)>
        item_place;
    DropCallback item_drop;
    SecondaryUseCallback item_secondary_use;
    NodePunchCallback node_punch;
    NodeDigCallback node_dig;
    std::function<void(Cell, const ItemList& drops, ObjectRef digger)> handle_node_drops;
    // Behind `add_item`.
    std::function<ObjectRef(Position, const ItemStack&)> spawn_item;
    // Removes a node and scatters its drops. The host does so where a liquid washes one away.
    std::function<void(Cell)> drop_attached_node;
};

struct Core : Environment, GameServices {
    // `game_path` is the folder that holds "mods".
    Core(const SharedServices& shared, const GameServices& game, std::string game_path);
    ~Core() override;

    Modules modules;
    Items items{modules};
    Entities entities{modules};
    Crafts crafts{modules};
    Rules rules{modules};
    MapgenContent mapgen{modules};
    Hooks hooks{modules};
    Auth auth;
    Actions actions;

    // Whether the place is protected against that name, which is "" for an actor that is no
    // player. A module that replaces it falls back on the one it found. Asking may punish a player,
    // even kill them or empty their hand.
    std::function<bool(Position, std::string_view name)> is_protected;

    // Set only while the built-in services load, and only with the setting `profiler.load`.
    std::shared_ptr<Profiler> profiler;
};

// Puts a dropped item into the world. The handle is empty when none could be made.
ObjectRef add_item(Core& core, Position pos, const ItemStack& stack);

// Puts the stack into the world as dropped items of one full stack at most, each at the place that
// `where` gives, and gives back what the world did not take.
ItemStack add_items(Core& core, ItemStack stack, const std::function<Position()>& where);

// Adds the stack to the player's list "main", and drops at `pos` what does not fit.
void give_or_drop(Core& core, ObjectRef player, ItemStack stack, Position pos);

// Puts into the player's hand what an item's callback made of the wielded stack `handed_out`.
// Meanwhile the slot itself may have changed: a penalty or a death empties it, or items are added.
// That change stands, and what the callback did to its copy is applied to it. An emptied hand takes
// an item of another kind that the callback made, but not the item that left it.
void put_in_hand(Core& core, ObjectRef player, const ItemStack& handed_out,
                 const ItemStack& result);

void record_protection_violation(Core& core, Position pos, std::string_view name);

}  // namespace tesselund
