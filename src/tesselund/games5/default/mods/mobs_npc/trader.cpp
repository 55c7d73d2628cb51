// The trader: a character who stays where it is put, and sells what its race deals in.
#include "tesselund/games5/default/mods/mobs_npc/mobs_npc.h"
#include "tesselund/games5/default/mods/mobs_npc/shop.h"

namespace tesselund::mobs_npc {

using namespace mobs;

namespace {

// The order of the offers is the order of the shelf slots, and these sixteen fill it exactly. The
// last number is the threshold: diamonds with 7 are stocked on draws from 8 to 100, apples with 40
// only from 41 up.
TraderRace human_race() {
    TraderRace race;
    race.items = {
        {"default:apple 10", "shop:coin 2", 40},
        {"farming:bread 10", "shop:coin 4", 50},
        {"default:clay 10", "shop:coin 2", 14},
        {"default:brick 10", "shop:coin 4", 17},
        {"default:glass 10", "shop:coin 4", 17},
        {"default:obsidian 10", "shop:coin 15", 50},
        {"default:diamond 1", "default:goldblock 1", 7},
        {"default:goldblock 1", "default:diamond 1", 7},
        {"farming:wheat 10", "shop:coin 2", 17},
        {"default:tree 5", "shop:coin 4", 20},
        {"default:stone 10", "shop:coin 8", 17},
        {"default:desert_stone 10", "shop:coin 8", 27},
        {"default:sapling 1", "shop:coin 1", 7},
        {"default:pick_steel 1", "shop:coin 2", 7},
        {"default:sword_steel 1", "shop:coin 2", 17},
        {"default:shovel_steel 1", "shop:coin 1", 17},
    };
    race.names = {"Bob", "Duncan", "Bill", "Tom", "James", "Ian", "Lenny"};
    return race;
}

// Takes over the companion's definition and changes what differs, so health, damage, box and
// animation stay the same. The click handler is replaced as a whole, and with it go the gifts, the
// feeding and the switch of orders.
KindRecord trader_of(const Pack& pack, const TraderRace& race) {
    MobDefinition trader = npc(pack).definition;
    trader.order = Order::stand;
    // The race is held by reference, so it must outlive the registered kind. The module's table
    // provides that.
    trader.on_rightclick = [&race](MobEntity& mob, ObjectRef clicker) {
        mobs_trader(mob, clicker, race);
    };
    trader.textures = {{"mobs_trader.png"}, {"mobs_trader2.png"}, {"mobs_trader3.png"}};
    // Without a child texture, a child trader wears its base texture.
    trader.child_texture.clear();
    trader.drawtype.clear();
    trader.jump = false;
    trader.lava_damage = 4;
    trader.drops.clear();
    trader.follow = {"default:diamond"};
    trader.pathfinding = Pathfinding::none;
    return {
        .name = "trader",
        .definition = std::move(trader),
        .egg = {.description = pack.translate("Trader"), .background = "default_sandstone.png"}};
}

// Names its shop, and is drawn once for life.
std::string shop_id(MobEntity& trader) {
    // The extra fields are written with each save and read back on waking, so a trader keeps its
    // id, and with it the name of its shop, across restarts.
    if (const auto id = trader.extra["id"].text()) return *id;
    Random& random = trader.core.random;
    const int factor = random.between(1, 1000);
    // At most 1000 * 10000, which fits an int. Draws of 12, 345 and 7 give 4140, then the trader's
    // entity name, then 49.
    const int product = factor * random.between(1, 10000);
    const int root = random.between(1, 1000);
    const std::string id = concat(product, trader.name, root * root);
    trader.extra.set("id", id);
    return id;
}

// Drawn once for life, and from then on worn as its name tag.
std::string first_name(const Pack& pack, MobEntity& trader, const TraderRace& race) {
    // A trader that has its name skips the draw and the tag below, so these are set at its first
    // click only.
    if (const auto name = trader.extra["game_name"].text()) return *name;
    const std::string& name = pack.core.random.pick(race.names);
    trader.extra.set("game_name", name);
    const std::string tag = pack.translate("Trader @1", name);
    set_name(trader, tag);
    trader.object.set_nametag({tag, "#00FF00"});
    return name;
}

}  // namespace

// The id comes first, because both the set-up and the form need it. The set-up is asked for at
// every click: the id is saved but the shop is not, so the first click after a restart makes the
// shop again with a fresh draw of goods.
void mobs_trader(MobEntity& trader, ObjectRef clicker, const TraderRace& race) {
    Core& core = trader.core;
    Traders& traders = core.modules.get<Traders>();
    const std::string id = shop_id(trader);
    const std::string name = first_name(traders.pack, trader, race);
    set_up_shop(core, id, race.items);

    const std::string customer = clicker.get_player_name();
    traders.pack.tell(clicker, "[NPC] <Trader @1> Hello, @2, have a look at my wares.", name,
                      customer);
    show_shop(traders, id, customer);
}

void load_trader(const Pack& pack) {
    Core& core = pack.core;
    // The table must exist before the kind is registered, since the kind keeps a reference to the
    // race in it.
    Traders& traders = core.modules.emplace<Traders>(Traders{pack, human_race()});
    // Without the shop module, prices in coins are paid in gold ingots: 10 apples for 2 coins then
    // cost 2 ingots.
    if (!core.modules.is_installed("shop"))
        core.items.register_alias("shop:coin", "default:gold_ingot");
    pack.add(trader_of(pack, traders.human));
    register_shop_form(traders);
}

}  // namespace tesselund::mobs_npc
