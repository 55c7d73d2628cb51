// From the pieces that a player wears to their totals, armour groups, physics and looks.
#include <algorithm>
#include <set>

#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/harnock/harnock/harnock.h"

namespace tesselund::harnock {
namespace {

constexpr double LEVELS_PER_GRADE = 20;

// Ties an item group to the field of ArmorTotals that it adds to, so a further plain sum needs
// only an entry in SUMS and no change to add_up.
struct Sum {
    std::string_view group;
    double ArmorTotals::*total;
};

constexpr Sum SUMS[] = {
    {"armor_heal", &ArmorTotals::heal},         {"armor_fire", &ArmorTotals::fire},
    {"armor_water", &ArmorTotals::water},       {"armor_radiation", &ArmorTotals::radiation},
    {"physics_jump", &ArmorTotals::jump},       {"physics_speed", &ArmorTotals::speed},
    {"physics_gravity", &ArmorTotals::gravity},
};

// A piece stands here once for each element that it fills.
struct CountedPiece {
    // Points at the definition held by the items and owns nothing.
    const ItemDefinition* item;
    int level, wear;
};

// The lowest slot wins an element.
std::vector<CountedPiece> count_pieces(const Armor& armor, const InventoryRef& inventory) {
    std::vector<CountedPiece> pieces;
    // Holds views of the strings in armor.elements, which must not change during the count.
    std::set<std::string_view> filled;
    for (int slot = 0; slot < ARMOR_SLOTS; ++slot) {
        const ItemStack stack = inventory.get_stack("armor", slot);
        // Passes over empty slots, and also stacks of more than one.
        if (stack.count() != 1) continue;
        const ItemDefinition& item = armor.core.items.definition(stack);
        for (const std::string& element : armor.elements) {
            const std::string group = "armor_" + element;
            // The group is tested first, so an element is marked as filled only by an item that
            // has it. The insertion then fails if an earlier slot was quicker. An item with two
            // free elements is added twice, and its wear and groups count twice in add_up.
            if (item.groups.has(group) && filled.insert(element).second) {
                pieces.push_back({&item, item.groups.get(group), stack.wear()});
            }
        }
    }
    return pieces;
}

// "" for a name that tells none.
std::string_view material_of(std::string_view item_name) {
    // Without a colon, find gives npos, and adding 1 wraps to 0, so the whole name is kept.
    const std::string_view own_name = item_name.substr(item_name.find(':') + 1);
    const std::size_t underscore = own_name.rfind('_');
    // "harnock:helmet_steel" gives "steel". No underscore, or one only at the start, gives "", and
    // so does a name that ends in one.
    return underscore == own_name.npos || underscore == 0 ? "" : own_name.substr(underscore + 1);
}

bool is_full_set(const Armor& armor, const std::vector<CountedPiece>& pieces) {
    // Each element is counted at most once, so equal sizes mean that all are filled. The test for
    // empty also protects the front() below.
    if (pieces.empty() || pieces.size() != armor.elements.size()) return false;
    const std::string_view material = material_of(pieces.front().item->name);
    return !material.empty() && std::ranges::all_of(pieces, [material](const CountedPiece& piece) {
        return material_of(piece.item->name) == material;
    });
}

// Only the level gets the factor for shields and the bonus for a full set; heal and radiation are
// scaled by their settings alone, and the other sums stay as added.
ArmorTotals add_up(const Armor& armor, const std::vector<CountedPiece>& pieces) {
    ArmorTotals totals = {.count = int(pieces.size())};
    for (const CountedPiece& piece : pieces) {
        totals.level += piece.level;
        totals.state += piece.wear;
        for (const Sum& sum : SUMS) totals.*sum.total += piece.item->groups.get(sum.group);
    }
    if (armor.core.modules.is_installed("shields")) totals.level *= FACTOR_WITH_SHIELDS;
    if (is_full_set(armor, pieces)) totals.level *= FULL_SET_BONUS;
    totals.level *= armor.settings.ARMOR_LEVEL_MULTIPLIER;
    totals.heal *= armor.settings.ARMOR_HEAL_MULTIPLIER;
    totals.radiation *= armor.settings.ARMOR_RADIATION_MULTIPLIER;
    return totals;
}

// A level of 50 gives fleshy 50 and grade floor(50 / 20) = 2. Above 100, fleshy turns negative.
// Without any level the result has no "level" or "radiation" entry at all.
ArmorGroups armor_groups(const ArmorTotals& totals) {
    if (totals.level <= 0) return {{"fleshy", 100}};
    return {{"fleshy", 100 - totals.level},
            {"level", std::floor(totals.level / LEVELS_PER_GRADE)},
            {"radiation", 100 - totals.radiation}};
}

void dress(Armor& armor, const std::string& name, const std::vector<CountedPiece>& pieces) {
    // The player's own preview, or the standard figure, lies at the bottom, and the pieces are
    // stacked on it in slot order.
    Texts layers, previews = {armor.get_preview(name).value_or("character_preview.png")};
    for (const CountedPiece& piece : pieces) {
        const std::string texture = texture_of(*piece.item);
        layers.push_back(texture + ".png");
        previews.push_back(texture + "_preview.png");
    }
    // Creates the entry for a player who has none yet, which update_player_visuals needs in order
    // to act. The skin and wielded item in it are left alone.
    ArmorTextureSet& textures = armor.textures[name];
    textures.armor = layered(layers);
    textures.preview = layered(previews);
}

}  // namespace

// Works everything out anew from the inventory, so it must be called after each change to the worn
// pieces. An invalid player leaves the stored totals and textures as they were.
void Armor::set_player_armor(ObjectRef player) {
    const std::optional<Wearer> wearer = get_valid_player(player, "[set_player_armor]");
    if (!wearer) return;
    const std::vector<CountedPiece> pieces = count_pieces(*this, wearer->player_inventory);
    // The assignment yields the entry in `def`, so `totals` refers to the stored value and not to
    // a temporary one.
    const ArmorTotals& totals = def[wearer->name] = add_up(*this, pieces);

    player.set_armor_groups(armor_groups(totals));
    player.set_physics_override(
        {.speed = totals.speed, .jump = totals.jump, .gravity = totals.gravity});
    // Must come before the update, which shows what dress has stored.
    dress(*this, wearer->name, pieces);
    update_player_visuals(player);
}

void Armor::update_player_visuals(ObjectRef player) const {
    const auto found = textures.find(player.get_player_name());
    // A player without stored textures is passed over silently.
    if (found == textures.end()) return;
    const ArmorTextureSet& set = found->second;
    default_::player_set_textures(player, {set.skin, set.armor, set.wielditem});
}

// Gathers what the armour code needs from a player, or logs the first thing missing, with the
// caller's tag, and gives nullopt.
std::optional<Wearer> Armor::get_valid_player(ObjectRef player, std::string_view tag) const {
    const auto missing = [&](std::string_view what) {
        core.log.error("harnock: ", what, " is nil ", tag);
        return std::nullopt;
    };
    // An empty reference must be ruled out before the player is asked anything.
    if (!player) return missing("Player reference");
    if (!player.is_player()) return missing("Player name");

    const std::string& name = player.get_player_name();
    // The inventories are fetched unchecked here, and the tests below decide whether the result
    // may be handed out.
    Wearer wearer = {name, player.get_inventory(),
                     core.inventories.detached(armor_inventory_name(name)), player.get_pos()};
    if (!is_finite(wearer.pos)) return missing("Player position");
    if (!wearer.player_inventory.exists()) return missing("Player inventory");
    if (!wearer.armor_inventory.exists()) return missing("Detached armor inventory");
    return wearer;
}

}  // namespace tesselund::harnock
