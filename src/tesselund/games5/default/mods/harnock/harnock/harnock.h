// Armour: the pieces in a player's list "armor" give protection, physics and looks.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tesselund/games5/default/mods/harnock/harnock/outside.h"
#include "tesselund/games5/default/mods/harnock/harnock/pieces.h"
#include "tesselund/games5/default/mods/harnock/harnock/settings.h"
#include "tesselund/platform/core.h"

namespace tesselund::harnock {

Module module();

inline constexpr int ARMOR_SLOTS = 6;
// Factors on the protection level. The first makes up for the fifth piece where the module
// "shields" is installed; the second rewards a set that fills every element with one material.
inline constexpr double FACTOR_WITH_SHIELDS = 0.9;
inline constexpr double FULL_SET_BONUS = 1.1;

struct ArmorTextureSet {
    // The three texture slots of the player's model.
    std::string skin, armor = TRANSPARENT, wielditem = TRANSPARENT;
    // The picture on the armour page.
    std::string preview;
};

struct ArmorTotals {
    // The pieces' summed wear, and their number.
    int state = 0, count = 0;
    double level = 0;
    // The chance, in percent, that damage is cancelled.
    double heal = 0;
    double jump = 1, speed = 1, gravity = 1;
    double fire = 0, water = 0, radiation = 0;
};

// A player who is in the game and has an armour inventory.
struct Wearer {
    std::string name;
    // Both hold the same list "armor": the first is saved with the player, and forms show the
    // second.
    InventoryRef player_inventory, armor_inventory;
    Position pos;
};

// The module's table: core.modules.get<harnock::Armor>()
struct Armor {
    explicit Armor(Core& core) : core(core), settings(read_settings(core)) {}

    // Works out the totals, and gives the player their armour groups, physics and textures.
    void set_player_armor(ObjectRef player);
    void update_player_visuals(ObjectRef player) const;
    // The base name, without ".png".
    std::string get_player_skin(std::string_view name) const;
    std::optional<std::string> get_preview(std::string_view name) const;
    // "" for a player who never joined, which is logged.
    std::string get_armor_formspec(std::string_view name) const;
    // Shows the armour page anew, where it is shown.
    void update_inventory(ObjectRef player) const;
    // Logs what is missing, followed by the tag, which names the caller in square brackets.
    std::optional<Wearer> get_valid_player(ObjectRef player, std::string_view tag) const;

    Core& core;
    const ArmorSettings settings;

    // Told after each damage that the armour handled; another module may replace it.
    std::function<void(ObjectRef player)> update_armor = [](ObjectRef) {};
    // Throws a piece out. Set only where pieces leave a player at death.
    std::function<void(Position, const ItemStack&)> drop_armor;

    // Seconds since the last fire and water check.
    double timer = 0;
    // What a full set covers. A module may add to it before players join.
    Texts elements = {"head", "torso", "legs", "feet"};
    // The armour page, with "armor_preview", "armor_level", "armor_heal", "armor_fire" and
    // "armor_radiation" where the player's own values go.
    std::string formspec;
    // By player name; they outlast a player's stay.
    std::map<std::string, ArmorTextureSet, std::less<>> textures;
    std::map<std::string, ArmorTotals, std::less<>> def;
    std::string default_skin = "character";
    std::string version = "0.4.5";

    // The names of the outside modules in use, or "".
    std::string_view page_module, skin_module;
};

// Of the detached inventory.
std::string armor_inventory_name(std::string_view player_name);

}  // namespace tesselund::harnock
