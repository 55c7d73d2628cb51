// Creative mode: an inventory page that is an endless source of every item, a strong hand, and
// building that uses nothing up.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::creative {

Module module();

// The number of a tab in the header. A client may submit any other, which lists as `all`.
enum class Tab { crafting = 1, all, nodes, tools, items };

// What a player's page shows.
struct PlayerInventory {
    // Of the detached inventory whose list "main" holds the listed items.
    std::string inventory_name;
    int size = 0;
    // In lower case.
    std::string filter;
    // The index of the first item shown.
    int start_i = 0;
    Tab tab_id = Tab::all;
};

// The module's table: core.modules.get<creative::Creative>()
struct Creative {
    explicit Creative(Core& core) : core(core), enabled(core.settings.is_on("creative_mode")) {}

    // Makes the player's state and list anew. The functions after it raise an error without it.
    void init_creative_inventory(ObjectRef player);
    // Lists the items of the player's tab and filter.
    void update_creative_inventory(std::string_view player_name);
    void set_creative_formspec(ObjectRef player, int start_i);
    void set_crafting_formspec(ObjectRef player) const;
    PlayerInventory& inventory_of(std::string_view player_name);

    Core& core;
    const bool enabled;
    // Form text that ends the creative page, for other modules to set.
    std::string formspec_add;
    std::map<std::string, PlayerInventory, std::less<>> player_inventory;
};

}  // namespace tesselund::creative
