// What the armour expects of outside modules that manage inventory pages or skins. Each makes the
// table that stands here for it; "inventory_enhanced", "crafting" and "player_textures" need none.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tesselund/platform/object.h"

namespace tesselund::harnock {

using TextByPlayer = std::map<std::string, std::string, std::less<>>;

// Of "inventory_plus".
struct InventoryPlus {
    std::function<void(ObjectRef player, std::string_view formspec)> set_inventory_formspec;
    std::function<std::optional<std::string>(ObjectRef player, std::string_view page)> get_formspec;
    std::function<void(ObjectRef player, std::string_view name, std::string_view label)>
        register_button;
};

// Of "unified_inventory".
struct UnifiedInventory {
    struct Button {
        std::string type, image;
    };
    struct Page {
        // `formspec_y` is the top of the page's area.
        std::function<std::string(ObjectRef player, double formspec_y)> get_formspec;
    };

    std::function<void(std::string_view name, Button)> register_button;
    std::function<void(std::string_view name, Page)> register_page;
    std::function<void(ObjectRef player, std::string_view page)> set_inventory_formspec;
    TextByPlayer current_page;
};

// Of "skins", "simple_skins" and "u_skins".
struct Skins {
    enum class Type { sprite, model };

    // Base names, without ".png".
    TextByPlayer skins;
    // "simple_skins" has none.
    std::function<Type(std::string_view skin)> get_type;
};

// Of "wardrobe".
struct Wardrobe {
    // File names.
    TextByPlayer playerSkins;
};

}  // namespace tesselund::harnock
