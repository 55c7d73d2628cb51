// The commands that make and destroy items and entities.

#include "tesselund/builtin/game/commands/commands.h"
#include "tesselund/builtin/game/commands/parameters.h"

namespace tesselund::builtin {
namespace {

CommandResult logged_failure(Core& core, std::string_view text) {
    core.log.error(text);
    return failure(text);
}

std::string_view partiality(const ItemStack& given, const ItemStack& left) {
    if (left.is_empty()) return "";
    return left.count() == given.count() ? "could not be " : "partially ";
}

CommandResult handle_give_command(Core& core, std::string_view command, std::string_view giver,
                                  std::string_view receiver, std::string_view itemstring) {
    core.log.action(giver, " invoked ", command, ", stackstring=", in_quotes(itemstring));
    const ItemStack stack = core.items.stack(itemstring);
    if (stack.is_empty()) return failure("Cannot give an empty item");
    if (!stack.is_known()) return failure("Cannot give an unknown item");
    const ObjectRef player = core.players.get_player_by_name(receiver);
    if (!player) return failure(receiver, " is not a known player");

    const ItemStack left = player.get_inventory().add_item("main", stack);
    // The item text says what was asked for; this says what came to whom.
    if (const int arrived = stack.count() - left.count(); arrived > 0) {
        core.log.action(giver, " gives ", stack.with_count(arrived).to_string(), " to ", receiver);
    } else {
        core.log.action(giver, " could not give ", stack.to_string(), " to ", receiver,
                        ": there is no room");
    }
    const std::string added =
        concat(in_quotes(stack.to_string()), " ", partiality(stack, left), "added to ");
    if (giver == receiver) return success(added, "inventory.");
    core.players.chat_send_player(receiver, added + "inventory.");
    return success(added, receiver, "'s inventory.");
}

CommandResult give(Core& core, std::string_view caller, std::string_view param) {
    const Words words = split_at_spaces(param);
    if (!words.has_both()) return failure("Name and ItemString required");
    return handle_give_command(core, "/give", caller, words.first, words.rest);
}

CommandResult giveme(Core& core, std::string_view caller, std::string_view param) {
    if (param.empty()) return failure("ItemString required");
    core.statistics.add("giveme", caller);
    return handle_give_command(core, "/giveme", caller, caller, param);
}

CommandResult spawnentity(Core& core, std::string_view caller, std::string_view param) {
    const auto [entity, place] = split_at_spaces(param);
    if (entity.empty()) return failure("EntityName required");
    core.log.action(caller, " invokes /spawnentity, entityname=", in_quotes(entity));
    const ObjectRef player = core.players.get_player_by_name(caller);
    if (!player) return logged_failure(core, "Unable to spawn entity, player is nil");

    const std::optional<Position> pos = place.empty() ? player.get_pos() : string_to_pos(place);
    if (!pos) return failure("Invalid parameters ('", param, "')");
    if (!core.objects.add_entity(pos->above(), entity)) return failure("Failed to spawn entity.");
    core.log.action(caller, " spawns ", entity, " at ", pos->above());
    return success(in_quotes(entity), " spawned.");
}

CommandResult pulverize(Core& core, std::string_view caller, std::string_view) {
    const ObjectRef player = core.players.get_player_by_name(caller);
    if (!player) return logged_failure(core, "Unable to pulverize, no player.");
    if (player.get_wielded_item().is_empty())
        return failure("Unable to pulverize, no item in hand.");
    core.log.action(caller, " pulverizes ", player.get_wielded_item().to_string());
    player.set_wielded_item({});
    return success("An item was pulverized.");
}

constexpr BuiltinCommand COMMANDS[] = {
    {"give", "<name> <ItemString>", "give item to player", "give", give, Logging::itself},
    {"giveme", "<ItemString>", "give item to yourself", "give", giveme, Logging::itself},
    {"spawnentity", "<EntityName> [<X>,<Y>,<Z>]", "Spawn entity at given (or your) position",
     "give,interact", spawnentity, Logging::itself},
    {"pulverize", "", "Destroy item in hand", "", pulverize, Logging::itself},
};

}  // namespace

void load_item_commands(Core& core) {
    register_commands(core, COMMANDS);
}

}  // namespace tesselund::builtin
