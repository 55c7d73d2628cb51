// The game "default": all of its modules, and which of them a run loads.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tesselund/games5/default/game_path.h"
#include "tesselund/platform/menu.h"
#include "tesselund/platform/modules.h"

namespace tesselund::game_default {

inline constexpr std::string_view GAME_ID = "default";

// Those that exclude each other included.
std::vector<Module> all_modules();
// The game as the main menu sees it.
GameSpec game_spec();

// Modules are named by their folders here.
struct Selection {
    // A world's own choice. Where it is silent, all are on but those that stand in for others.
    std::map<std::string, bool> chosen;
    // For one run, over that choice. Turning a module on turns off those that it excludes.
    Texts enable, disable;
};

// Raises an error when `enable` or `disable` names no module, or when they contradict each other.
// A missing dependency is left for the loader to report.
std::vector<Module> select_modules(const Selection& selection = {},
                                   std::vector<Module> modules = all_modules());

}  // namespace tesselund::game_default
