// Who may act where: the area test, and the questions that are built on it.
#include "tesselund/builtin/game/placement.h"
#include "tesselund/builtin/game/protection.h"
#include "tesselund/games5/default/mods/protector/internal.h"

namespace tesselund::protector {
namespace {

// The cells that lie at most `reach` from the position along each axis.
Area cells_within(double reach, Position pos) {
    // The negated floor rounds the lower bound up, while the upper bound is rounded down, so no
    // cell beyond `reach` gets in. With reach 5 and centre 2.5 the bounds are -floor(2.5) = -2 and
    // floor(7.5) = 7, both 4.5 away.
    const auto lowest = [reach](double centre) { return -floor_to_int(reach - centre); };
    const auto highest = [reach](double centre) { return floor_to_int(centre + reach); };
    return {{lowest(pos.x), lowest(pos.y), lowest(pos.z)},
            {highest(pos.x), highest(pos.y), highest(pos.z)}};
}

bool may_bypass(const Core& core, std::string_view name) {
    const PrivilegeSet privileges = core.auth.get_player_privs(name);
    return privileges.contains(DELPROTECT) || privileges.contains(builtin::PROTECTION_BYPASS);
}

void tell(const Protector& protector, std::string_view name, std::string_view text,
          const auto&... arguments) {
    protector.core.players.chat_send_player(name, protector.translate(text, arguments...));
}

// Sends the owner and the position, and the members only if there are some.
void report_node(const Protector& protector, std::string_view name, Cell cell) {
    const MetadataRef meta = protector.core.world.get_meta(cell);
    tell(protector, name, "This area is owned by @1.", meta.get_string("owner"));
    tell(protector, name, "Protection located at: @1", cell);
    if (const std::string members = meta.get_string("members"); !members.empty()) {
        tell(protector, name, "Members: @1.", members);
    }
}

}  // namespace

// Every node within reach must admit the digger, and the first that does not settles the answer.
// Where no node is found the land is free and the answer is true.
bool Protector::can_dig(double reach, Position pos, std::string_view digger, Admit admit,
                        InfoLevel level) const {
    for (const Cell cell : core.world.find_nodes_in_area(cells_within(reach, pos), nodes)) {
        if (level == InfoLevel::report) {
            report_node(*this, digger, cell);
            return false;
        }
        const MetadataRef meta = core.world.get_meta(cell);
        const std::string owner = meta.get_string("owner");
        // Passing one node is not enough to return true, for a node of another owner may also lie
        // within reach.
        if (owner == digger) continue;
        if (admit == Admit::owner_and_members && is_member(meta, digger)) continue;

        // Privileges come last, because reading an account costs more than the search.
        if (level == InfoLevel::refusal && may_bypass(core, digger)) return true;
        if (level != InfoLevel::silent) tell(*this, digger, "This area is owned by @1!", owner);
        return false;
    }
    if (level == InfoLevel::report) {
        tell(*this, digger, "This area is not protected.");
        tell(*this, digger, "You can build here.");
    }
    return true;
}

NewStack Protector::check_overlap(ItemStack stack, ObjectRef placer,
                                  const PointedThing& pointed) const {
    if (!pointed.is_node()) return stack;
    const std::string& name = placer.get_player_name();
    // Two cubes stay apart only if their centres are more than twice the radius apart on some
    // axis. With radius 5, nodes 10 apart share the cells at 5, while nodes 11 apart cover -5 to 5
    // and 6 to 16. Membership does not help here, and at this level neither does a privilege.
    if (!can_dig(2 * radius, pointed.above, name, Admit::only_owner, InfoLevel::overlap)) {
        tell(*this, name, "Overlaps into above players protected area");
        return std::nullopt;
    }
    return builtin::item_place(core, std::move(stack), placer, pointed).stack;
}

// A reach of 1 covers the 3 × 3 × 3 cells around the node, itself and the diagonal neighbours
// included. Members are refused, but the bypass privileges count.
bool may_manage(const Protector& protector, Cell cell, ObjectRef player) {
    return protector.can_dig(1, cell, player.get_player_name(), Admit::only_owner,
                             InfoLevel::refusal);
}

// Puts this module's test in front of the one that was there. It must run once only: a second run
// would save the new test as its own predecessor, and it would then call itself without end.
void load_protection_test(Protector& protector) {
    protector.old_is_protected = protector.core.is_protected;
    protector.core.is_protected = [&protector](Position pos, std::string_view name) {
        if (protector.can_dig(protector.radius, pos, name, Admit::owner_and_members,
                              InfoLevel::refusal)) {
            // Passing here is not yet permission, since the earlier test may still bar the player.
            return protector.old_is_protected(pos, name);
        }
        // The name may belong to nobody who is in the game. The answer is still a refusal, but
        // there is no one to punish.
        if (const ObjectRef player = protector.core.players.get_player_by_name(name)) {
            punish(protector, player, pos);
        }
        return true;
    };
}

}  // namespace tesselund::protector
