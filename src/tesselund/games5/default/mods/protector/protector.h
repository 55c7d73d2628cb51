// Land protection: a protection node guards the cube around it against all but its owner and the
// members that the owner names. The module answers `core.is_protected`.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tesselund/platform/core.h"
#include "tesselund/platform/translation.h"

namespace tesselund::protector {

Module module();

inline constexpr const char* PROTECTION_BLOCK = "protector:protect";
inline constexpr const char* PROTECTION_LOGO = "protector:protect2";
inline constexpr std::string_view DELPROTECT = "delprotect";

// Who passes a protection node.
enum class Admit { owner_and_members, only_owner };

// What the area test tells the player, and whether a privilege lets them through.
enum class InfoLevel {
    silent = 0,
    // A refusal names the owner. Only here do `delprotect` and `protection_bypass` count.
    refusal = 1,
    // Describes the first node within reach, whoever owns it, and then answers false.
    report = 2,
    // A refusal names the owner.
    overlap = 3,
};

// The module's table: core.modules.get<protector::Protector>()
struct Protector {
    explicit Protector(Core& core);

    // The area test: whether the name may act at `pos`, judged by the protection nodes that lie at
    // most `reach` from it along each axis. It never punishes.
    bool can_dig(double reach, Position pos, std::string_view digger, Admit, InfoLevel) const;
    // Places a protection node, unless its area would meet another owner's.
    NewStack check_overlap(ItemStack stack, ObjectRef placer, const PointedThing& pointed) const;
    // The member form of the node with that metadata.
    std::string generate_formspec(MetadataRef meta) const;

    std::string translate(std::string_view text, const auto&... arguments) const {
        return glossel(text, Texts{to_text(arguments)...});
    }

    Core& core;
    const NodeSet nodes;

    std::string mod = "ortavo";
    double radius;
    // The penalties of a refusal: the wielded stack, an about-turn, and hit points.
    bool drop, flip;
    double hurt;
    // Whether protected land shields its visitors from players' hits, and the half-width of the box
    // around the spawn point in which no player hurts another.
    bool pvp;
    double spawn;
    Translator glossel;
    std::function<bool(Position, std::string_view name)> old_is_protected;
    // The owners, parted by spaces, whose protection nodes are being removed.
    std::string removal_names;
};

// A protection node's members, in the order in which they were added.
Texts get_member_list(MetadataRef meta);
void set_member_list(MetadataRef meta, const Texts& names);
bool is_member(MetadataRef meta, std::string_view name);
void add_member(MetadataRef meta, std::string_view name);
void del_member(MetadataRef meta, std::string_view name);

}  // namespace tesselund::protector
