// A trader's shop: a detached inventory that all its customers share, and that lasts until the
// server stops. They move goods into the selection, see the price, and buy with a button.
#pragma once

#include <string>
#include <vector>

#include "tesselund/games5/default/mods/mobs_npc/mobs_npc.h"

namespace tesselund::mobs_npc {

// Makes and stocks the shop of that name, unless it exists.
void set_up_shop(Core& core, const std::string& id, const std::vector<Offer>& catalogue);
void show_shop(Traders& traders, const std::string& id, const std::string& customer);
void register_shop_form(Traders& traders);

}  // namespace tesselund::mobs_npc
