// The pack of non-player characters: a companion, and a trader who keeps a shop.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tesselund/games5/default/mods/mobs_ortavo/mobs_ortavo.h"

namespace tesselund::mobs_npc {

Module module();

using mobs::KindRecord;
using mobs::Pack;

KindRecord npc(const Pack& pack);

struct Offer {
    // Item strings. Only that very count of the goods is for sale.
    std::string goods, price;
    // A shop stocks it when a draw from 0 to 100 comes out above this.
    int threshold = 0;
};

struct TraderRace {
    // A shop stocks from the first sixteen.
    std::vector<Offer> items;
    // At least one.
    Texts names;
};

// The module's table: core.modules.get<mobs_npc::Traders>()
struct Traders {
    Pack pack;
    TraderRace human;
    // By player name, the shop that was last shown to them.
    std::map<std::string, std::string, std::less<>> open_shops;
};

// A trader's right click: it names the trader at the first one, greets, and opens the shop.
void mobs_trader(mobs::MobEntity& trader, ObjectRef clicker, const TraderRace& race);

// The companion and its gifts, which the older creature mod has too.
void load_npc(const Pack& pack);
void load_trader(const Pack& pack);

}  // namespace tesselund::mobs_npc
