// The lists of callbacks through which modules learn what happens. Each runs in the order of
// registration.
#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "tesselund/platform/item_definition.h"
#include "tesselund/platform/modules.h"

namespace tesselund {

struct GeneratedChunk;

template <class Signature>
class HookList {
public:
    struct Hook {
        std::function<Signature> call;
        std::string mod_origin;
    };

    explicit HookList(const Modules& modules) : modules_(modules) {}

    void add(std::function<Signature> call) {
        hooks_.push_back({std::move(call), modules_.origin()});
    }
    auto begin() const { return hooks_.begin(); }
    auto end() const { return hooks_.end(); }
    std::size_t size() const { return hooks_.size(); }

private:
    const Modules& modules_;
    std::list<Hook> hooks_;  // A running hook may add another.
};

// True keeps the item in the stack.
using PlaceNodeHook = bool(Cell, NodeRecord new_node, ObjectRef placer, NodeRecord old_node,
                           ItemStack&, const PointedThing&);
using DigNodeHook = void(Cell, NodeRecord old_node, ObjectRef digger);
using PunchNodeHook = void(Cell, NodeRecord, ObjectRef puncher, const PointedThing&);
// A stack ends the eating, and is what stays in the hand.
using ItemEatHook = NewStack(int hp_change, std::string_view replace_with_item, ItemStack&,
                             ObjectRef user, const PointedThing&);

struct Hooks {
    explicit Hooks(const Modules& modules);

    HookList<void(double dtime)> globalstep;
    // Once, when every module has loaded.
    HookList<void()> on_mods_loaded;
    // Before the players leave and the last save is made.
    HookList<void()> on_shutdown;
    HookList<void(const GeneratedChunk&)> on_generated;

    // A text refuses the player.
    HookList<std::optional<std::string>(std::string_view name, std::string_view address)>
        on_prejoinplayer;
    // Before the first join to this world.
    HookList<void(ObjectRef player)> on_newplayer;
    HookList<void(ObjectRef player)> on_joinplayer;
    HookList<void(ObjectRef player)> on_leaveplayer;
    HookList<void(ObjectRef player)> on_dieplayer;
    // The player stands at the world's spawn point, and a hook may move them.
    HookList<void(ObjectRef player)> on_respawnplayer;
    // Gives the change to apply in place of the one it got.
    HookList<int(ObjectRef player, int hp_change)> on_player_hpchange;
    // True stops the damage.
    HookList<bool(ObjectRef victim, const Punch&, int damage)> on_punchplayer;
    // For both, true means handled: no later hook is asked.
    HookList<bool(std::string_view name, std::string_view message)> on_chat_message;
    HookList<bool(ObjectRef player, std::string_view formname, const Fields&)>
        on_player_receive_fields;

    // These the game runs itself.
    HookList<PlaceNodeHook> on_placenode;
    HookList<DigNodeHook> on_dignode;
    HookList<PunchNodeHook> on_punchnode;
    HookList<ItemEatHook> on_item_eat;
    HookList<void(Position, std::string_view name)> on_protection_violation;
};

}  // namespace tesselund
