// Each dungeon that is large enough gets one chest, in the corner of a room.
#include "tesselund/builtin/game/facing.h"
#include "tesselund/games5/default/mods/dungeon_loot/dungeon_loot.h"
#include "tesselund/games5/default/mods/dungeon_loot/internal.h"

namespace tesselund::dungeon_loot {
namespace {

// Sets the loot's draws apart from those of others who start from the chunk's seed.
constexpr std::uint64_t SEED_SALT = std::uint64_t(0x1007) << 32;

struct Spot {
    Cell cell;
    // With its back to the wall.
    int facedir;
};

// A cave or another room may have taken a corner's floor, or filled the corner.
std::vector<Spot> free_corners(const World& world, const Dungeon& dungeon) {
    std::vector<Spot> spots;
    for (const Area& room : dungeon.rooms) {
        const Position middle = Position(room.min + room.max) / 2;
        for (const int x : {room.min.x, room.max.x}) {
            for (const int z : {room.min.z, room.max.z}) {
                const Cell cell = {x, room.min.y, z};
                if (!world.get_node(cell).is_air()) continue;
                if (!world.get_node(cell.below()).definition().walkable) continue;
                spots.push_back({cell, builtin::dir_to_facedir(Position(cell) - middle)});
            }
        }
    }
    return spots;
}

void place_chest(Core& core, Random& random, const Spot& spot) {
    core.world.set_node(spot.cell, "default:chest", spot.facedir);
    const InventoryRef chest = core.world.get_inventory(spot.cell);
    for (const ItemStack& stack : draw_loot(core, random, spot.cell.y)) {
        const bool is_full = !chest.add_item("main", stack).is_empty();
        if (is_full) break;
    }
}

void stock_dungeons(Core& core, const GeneratedChunk& chunk) {
    const DungeonLoot& config = core.modules.get<DungeonLoot>();
    // One map seed gives the same chests, whenever the chunk is first visited.
    Random random(SEED_SALT | chunk.seed);
    for (const Dungeon& dungeon : chunk.dungeons) {
        if (std::ssize(dungeon.rooms) < config.min_num_of_rooms) continue;
        const std::vector<Spot> spots = free_corners(core.world, dungeon);
        if (!spots.empty()) place_chest(core, random, random.pick(spots));
    }
}

}  // namespace

void load_chests(Core& core) {
    core.hooks.on_generated.add(std::bind_front(stock_dungeons, std::ref(core)));
}

}  // namespace tesselund::dungeon_loot
