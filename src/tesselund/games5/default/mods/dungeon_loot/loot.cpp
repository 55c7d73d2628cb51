// Drawing the contents of a chest.
#include <algorithm>
#include <set>

#include "tesselund/games5/default/mods/dungeon_loot/dungeon_loot.h"

namespace tesselund::dungeon_loot {
namespace {

// Each so many nodes between the drawn depth and an entry's own may add one more of its items.
constexpr int DEPTH_PER_EXTRA_ITEM = 10;
constexpr int BASIC_LIST_DRAWS = 3;

// Null when no entry has any weight.
const BasicListEntry* draw_by_weight(Random& random, const BasicList& list) {
    double total = 0;
    for (const BasicListEntry& entry : list) total += entry.chance;
    // With weights 20, 30 and 10, a draw of 45 leaves 25 and then -5, which picks the second
    // entry. An entry of weight 0 cannot bring the rest below 0 and is passed over.
    double rest = random.uniform(0, total);
    for (const BasicListEntry& entry : list) {
        if ((rest -= entry.chance) < 0) return &entry;
    }
    return nullptr;
}

struct Haul {
    Items& items;
    const DungeonLoot& config;
    Random& random;
    int depth;
    ItemList stacks;

    void draw_from(const DepthCutoffList& list, int max_amount) {
        const int reached = random.between(1, depth);
        // Finds the first entry that lies too deep; the one before it is the deepest reached.
        // Among the treasures, 60 stops at the diamond's 150 and gives the mese crystal of 50, one
        // or two of them, as (60 - 50) / 10 is 1.
        const auto beyond =
            std::ranges::upper_bound(list, reached, {}, &DepthCutoffEntry::min_depth);
        if (beyond == list.begin()) return;
        const DepthCutoffEntry& entry = *std::prev(beyond);
        const int extra = random.between(0, (reached - entry.min_depth) / DEPTH_PER_EXTRA_ITEM);
        add(entry.name, std::min(1 + extra, max_amount));
    }

    void draw_from(const BasicList& list, int max_amount) {
        std::set<std::string_view> given;
        for (int draw = 0; draw < BASIC_LIST_DRAWS; ++draw) {
            const BasicListEntry* entry = draw_by_weight(random, list);
            // A repeated name uses up its draw, so a chest may get fewer than three kinds.
            if (!entry || entry->amount <= 0 || !given.insert(entry->name).second) continue;
            const int count = std::min(random.between(1, amount_limit(*entry)), max_amount);
            add(entry->name, count);
            // The draws share one allowance: of 80, 60 torches leave 20 for the next kind. Once it
            // is used up, `add` drops the count of 0.
            max_amount -= count;
        }
    }

    int amount_limit(const BasicListEntry& entry) const {
        // With the default depths, an amount of 10 allows 5 above depth 200, 10 from there to
        // 2000, and 20 below. The lower bound keeps an amount of 1 from being halved to 0.
        if (depth < config.depth_first_basic_increase) return std::max(1, entry.amount / 2);
        return depth > config.depth_second_basic_increase ? 2 * entry.amount : entry.amount;
    }

    void add(std::string_view name, int count) {
        if (count > 0) stacks.push_back(items.stack(name, count));
    }
};

}  // namespace

ItemList draw_loot(Core& core, Random& random, int height) {
    Haul haul = {core.items, core.modules.get<DungeonLoot>(), random, std::max(0, -height)};
    // The order counts: a chest takes no more stacks after the first that does not fit, and each
    // draw moves `random` on for the chests that follow in the chunk.
    for (const LootType& loot : haul.config.loot_types) {
        if (random.fraction() >= loot.chance) continue;
        std::visit([&](const auto* list) { haul.draw_from(*list, loot.max_amount); }, loot.type);
    }
    return std::move(haul.stacks);
}

}  // namespace tesselund::dungeon_loot
