// Each player's endless list of items, and the trash that all share.
#include "tesselund/games5/default/mods/creative/internal.h"

namespace tesselund::creative {
namespace {

// What follows a player's name in the name of their armour inventory.
constexpr std::string_view ARMOR_SUFFIX = "_armor";

// The list of a player "trash" would be named like the trash, and that of "armor" like the armour
// inventory of a player "creative". Those get a dot, which no player's name holds.
std::string choose_inventory_name(const Core& core, std::string_view player_name) {
    // For the player "armor" this gives "creative_armor". Cutting the suffix leaves "creative",
    // and ".list" is added only if that account exists at the time of the call. The answer can
    // therefore change later, which join() deals with.
    const std::string name = concat("creative_", player_name);
    const bool is_armor =
        name.ends_with(ARMOR_SUFFIX) &&
        core.auth.get_auth_handler().get_auth(name.substr(0, name.size() - ARMOR_SUFFIX.size()));
    return name == TRASH || is_armor ? name + ".list" : name;
}

bool is_on_tab(const ItemDefinition& item, Tab tab) {
    // The default takes in `all`, and also the numbers outside the enum that a client may submit.
    switch (tab) {
        case Tab::nodes: return item.type == ItemType::node;
        case Tab::tools: return item.type == ItemType::tool;
        case Tab::items: return item.type == ItemType::craft;
        default: return true;
    }
}

bool is_listed(const ItemDefinition& item, const PlayerInventory& shown) {
    // Only a group value of exactly 1 hides an item. The filter is in lower case already, so the
    // description is lowered to match it, while the name is compared as it stands.
    return is_on_tab(item, shown.tab_id) && item.groups.get("not_in_creative_inventory") != 1 &&
           !item.description.empty() &&
           (contains(item.name, shown.filter) || contains(lower(item.description), shown.filter));
}

// The callbacks outlive this call, so they hold their own copy of the owner's name. They hold
// `creative` by reference, so it must live as long as the inventory does.
DetachedInventoryCallbacks list_rules(const Creative& creative, const std::string& owner) {
    return {
        .allow_move = [](const InventoryRef&, const InventoryMove&) { return 0; },
        .allow_put = [](const InventoryRef&, const InventoryTransfer&) { return 0; },
        .allow_take =
            [&creative, owner](const InventoryRef&, const InventoryTransfer& take) {
                // Anybody but the owner gets 0, which refuses the take.
                return creative.enabled && take.player.get_player_name() == owner ? ENDLESS : 0;
            },
        .on_take =
            [&log = creative.core.log, owner](const InventoryRef&, const InventoryTransfer& take) {
                log.action(owner, " takes ", take.stack.name(), " from creative inventory");
            },
    };
}

void open_creative_page(Creative& creative, ObjectRef player) {
    creative.init_creative_inventory(player);
    creative.set_creative_formspec(player, 0);
}

void join(Creative& creative, ObjectRef player) {
    // A list that was named before this player had an account makes way for their armour.
    const std::string armor = concat(player.get_player_name(), ARMOR_SUFFIX);
    // When "creative" joins while "armor" is online, `armor` is "creative_armor", the name of the
    // other's list. Opening that player's page again picks "creative_armor.list" and frees the
    // name.
    for (const ObjectRef other : creative.core.players.get_connected_players()) {
        const auto shown = creative.player_inventory.find(other.get_player_name());
        // A plain find, since a connected player without an entry is to be passed over, and
        // inventory_of() would throw.
        if (shown != creative.player_inventory.end() && shown->second.inventory_name == armor) {
            open_creative_page(creative, other);
        }
    }
    open_creative_page(creative, player);
}

}  // namespace

// The reference points into a std::map, so it stays valid while other players are added.
PlayerInventory& Creative::inventory_of(std::string_view player_name) {
    const auto found = player_inventory.find(player_name);
    if (found == player_inventory.end()) {
        throw Error(concat("The player ", player_name, " has no creative inventory"));
    }
    return found->second;
}

void Creative::init_creative_inventory(ObjectRef player) {
    const std::string& name = player.get_player_name();
    const std::string inventory_name = choose_inventory_name(core, name);
    // Naming only the first field puts size, filter, start and tab back to their defaults, so a
    // player who joins again begins on the `all` tab. The entry must exist before
    // update_creative_inventory() looks it up.
    player_inventory[name] = {inventory_name};
    core.inventories.create_detached(inventory_name, list_rules(*this, name));
    update_creative_inventory(name);
}

void Creative::update_creative_inventory(std::string_view player_name) {
    PlayerInventory& shown = inventory_of(player_name);
    ItemList listed;
    for (const auto& [name, item] : core.items.registered_items()) {
        if (is_listed(item, shown)) listed.push_back(core.items.stack(name, 1));
    }
    // Read before the list is moved away below. page_count() and turn_page() rely on this number
    // matching the detached list.
    shown.size = int(listed.size());
    core.inventories.detached(shown.inventory_name).set_list("main", std::move(listed));
}

void load_inventories(Creative& creative) {
    DetachedInventoryCallbacks rules;
    // Outside creative mode nothing can be put in, though the trash inventory exists there too.
    rules.allow_put = [&creative](const InventoryRef&, const InventoryTransfer& put) {
        return creative.enabled ? put.stack.count() : 0;
    };
    // Emptying the slot after each put keeps the single slot free for the next stack.
    rules.on_put = [](const InventoryRef& trash, const InventoryTransfer&) {
        trash.take_all("main");
    };
    creative.core.inventories.create_detached(TRASH, std::move(rules)).set_size("main", 1);

    if (!creative.enabled) return;
    creative.core.hooks.on_joinplayer.add(
        [&creative](ObjectRef player) { join(creative, player); });
}

}  // namespace tesselund::creative
